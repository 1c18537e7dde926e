#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

struct PlayfabConfigManagerConfig : ModuleConfig {
    static void Describe(TypeBuilder<PlayfabConfigManagerConfig>& type);

    /// Loaded at start-up, and again and again.
    std::vector<std::shared_ptr<Asset>> configsToSync;

    /// Real seconds from the end of one read to the next; with 0 or less there is no next.
    float autoSyncFrequency = 30;
};

/// Overlays configuration records with the backend's title data, and keeps what it has read for the next start.
class PlayfabConfigManager final : public Module, public ICloudConfigManager {
public:
    explicit PlayfabConfigManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<PlayfabConfigManager>& type);

    IPromise<Value> LoadNewConfig(const Type& type) override;
    IPromise<> OverrideConfig(Value configToOverride) override;

private:
    IPromise<> GetInitPromise() override;
    IPromise<> SyncConfigs();
    void SyncIfLoggedIn(bool connected);

    /// The type's title data, after a login if need be; nothing, with a debug line, if it cannot be had.
    IPromise<std::optional<std::string>> Fetch(const Type& type);
    void RequestTitleData(const std::string& key, const Promise<std::optional<std::string>>& result);

    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<PlayfabConfigManagerConfig> config_;
    IPromise<> reading_;
    int readCount_ = 0; ///< Lets a pause tell that another read has begun meanwhile, which keeps it to one chain.
    bool loginSeen_ = false;
};

} // namespace QuenvarFramework
