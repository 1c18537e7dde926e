/*
 * Registers the settings as fields and ends initialization at once with a resolved promise, so
 * whoever waits for this module is not held up. The code here reads none of the settings.
 */
#include "ads-analytics/QuenvarFramework.Appsflyer/AppsflyerManager.h"

#include "engine/base/Log.h"

namespace QuenvarFramework {

void AppsflyerManager::Describe(TypeBuilder<AppsflyerManager>& type) {
    type.Namespace("QuenvarFramework.Appsflyer")
        .Base<AnalyticsWrapper>()
        .Field("devKey", &AppsflyerManager::devKey_)
        .Field("iOSAppId", &AppsflyerManager::iOSAppId_)
        .Field("trackCustomEvents", &AppsflyerManager::trackCustomEvents_);
}

IPromise<> AppsflyerManager::GetInitPromise() {
    Log::Info("Appsflyer is disabled. Ignoring...");
    return Promise<>::Resolved();
}

} // namespace QuenvarFramework
