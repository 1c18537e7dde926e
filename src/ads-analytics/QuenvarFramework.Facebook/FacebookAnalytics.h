#pragma once

#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsWrapper.h"

namespace QuenvarFramework {

/// A social network's app events, switched off: it sends nothing.
class FacebookAnalytics : public AnalyticsWrapper {
public:
    static void Describe(TypeBuilder<FacebookAnalytics>& type);

private:
    bool logCustomEvents_ = true;
};

} // namespace QuenvarFramework
