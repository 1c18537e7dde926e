/*
 * Reads the remote switch in steps: initialization turns it off and finishes at once, the config
 * is requested when the modules are initialized, and the answer replaces the local config as a
 * whole.
 */
#include "ads-analytics/QuenvarFramework.TenjinManager/TenjinManager.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

void TenjinManager::TenjinConfig::Describe(TypeBuilder<TenjinConfig>& type) {
    type.Name("TenjinConfig")
        .Field("logRewardedAds", &TenjinConfig::logRewardedAds)
        .Field("enabled", &TenjinConfig::enabled);
}

void TenjinManager::Describe(TypeBuilder<TenjinManager>& type) {
    type.Namespace("QuenvarFramework.TenjinManager")
        .Base<AnalyticsWrapper>()
        .Field("apiKey", &TenjinManager::apiKey_)
        .Field("logCustomEvents", &TenjinManager::logCustomEvents_)
        .Field("config", &TenjinManager::config_);
}

IPromise<> TenjinManager::GetInitPromise() {
    // Overrides the default of true and whatever the registered field held. It stays off if there
    // is no cloud config module or the loaded config is null.
    config_.enabled = false;
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &TenjinManager::LoadRemoteConfig));
    return Promise<>::Resolved();
}

void TenjinManager::LoadRemoteConfig() {
    if (const Ref<ICloudConfigManager> cloudConfig = GetApp()->GetModule<ICloudConfigManager>())
        cloudConfig->LoadConfig<TenjinConfig>().Done(Bind(this, &TenjinManager::OnConfigLoaded));
}

void TenjinManager::OnConfigLoaded(const std::shared_ptr<TenjinConfig>& config) {
    if (!config)
        return;
    // The first value comes from the loaded config, the second from this component's own field,
    // which the remote config does not carry.
    Log::Info(Format("Tenjin config loaded: enabled: {0}. Log custom events: {1}", config->enabled, logCustomEvents_));
    config_ = *config;
    if (config_.enabled)
        Log::Info("Tenjin is disabled. Ignoring...");
}

} // namespace QuenvarFramework
