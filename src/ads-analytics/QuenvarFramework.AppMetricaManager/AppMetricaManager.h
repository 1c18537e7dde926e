#pragma once

#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsWrapper.h"

namespace QuenvarFramework {

/// Tells the event-reporting service of every watched ad, by the event's name alone. The service's own component,
/// `EventReporterActivator`, belongs on the same object.
class AppMetricaManager : public AnalyticsWrapper {
public:
    static void Describe(TypeBuilder<AppMetricaManager>& type);

    void LogRewardedVideoSuccess(const std::string& placementId) override;
    void LogInterstitialWatched() override;

private:
    Ref<SceneObject> appMetrica_; ///< For editing tools: the object with the service's component.
};

} // namespace QuenvarFramework
