#pragma once

#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsWrapper.h"

namespace QuenvarFramework {

/// An attribution service that is switched off: it keeps its settings and sends nothing.
class AppsflyerManager : public AnalyticsWrapper {
public:
    static void Describe(TypeBuilder<AppsflyerManager>& type);

protected:
    IPromise<> GetInitPromise() override;

private:
    std::string devKey_;
    std::string iOSAppId_;
    bool trackCustomEvents_ = true;
};

} // namespace QuenvarFramework
