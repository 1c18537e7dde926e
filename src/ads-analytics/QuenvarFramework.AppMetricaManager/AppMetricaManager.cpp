/*
 * Reports a successful rewarded video and a watched interstitial under fixed event names; the
 * other calls keep the empty bodies of the base.
 */
#include "ads-analytics/QuenvarFramework.AppMetricaManager/AppMetricaManager.h"

#include "engine/base/Slot.h"
#include "platform/analytics/EventReporter.h"

namespace QuenvarFramework {

void AppMetricaManager::Describe(TypeBuilder<AppMetricaManager>& type) {
    type.Namespace("QuenvarFramework.AppMetricaManager")
        .Base<AnalyticsWrapper>()
        .Field("appMetrica", &AppMetricaManager::appMetrica_);
}

// The placement is dropped, so successes at different placements look the same in the reports.
void AppMetricaManager::LogRewardedVideoSuccess(const std::string& /*placementId*/) {
    Slot<Platform::EventReporter>().ReportEvent("rewarded_ad_success");
}

void AppMetricaManager::LogInterstitialWatched() {
    Slot<Platform::EventReporter>().ReportEvent("interstitial_watched");
}

} // namespace QuenvarFramework
