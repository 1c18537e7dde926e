#pragma once

#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"
#include "QuenvarFramework.ProgressTracker/ProgressRecords.h"

namespace QuenvarFramework {

class ICloudConfigManager;
class ICloudScriptManager;
class IWalletManager;

/// Counts the progress that the game reports, keeps it on the device and in step with the server, and claims rewards
/// through the server's scripts. It is ready once the first sync and the first version check have answered or failed.
///
/// A claim's reply and a download replace records, so look one up again instead of keeping it. docs/progress.md has
/// the rules of the sync.
class ProgressTracker final : public BehaviourModule, public IProgressTracker {
public:
    static void Describe(TypeBuilder<ProgressTracker>& type);

    Event<const ErrorPtr&>& OnClaimError() override { return onClaimError_; }
    Event<const std::shared_ptr<AchievementData>&>& OnAchievementUpdated() override { return achievements_.onUpdated; }
    Event<const std::shared_ptr<QuestData>&>& OnQuestUpdated() override { return quests_.onUpdated; }

    IPromise<std::vector<AchievementItem>> GetAchievements() override;
    IPromise<std::vector<QuestItem>> GetQuests() override;

    IPromise<> IncrementAchievement(const std::string& id, int amount) override;
    IPromise<> IncrementQuest(const std::string& id, int amount) override;
    IPromise<> ClaimAchievementReward(const std::string& id) override;
    IPromise<> ClaimQuestReward(const std::string& id) override;

    ProgressItemStatus GetQuestStatus(const std::string& id) override;
    ProgressItemStatus GetAchievementStatus(const std::string& id) override;
    ProgressAmount GetQuestProgress(const std::string& id) override;
    AchievementProgress GetAchievementProgress(const std::string& id) override;
    Duration GetQuestCooldown(const std::string& id) override;
    RewardAvailability IsAnyRewardAvailable() override;

    std::shared_ptr<QuestConfig> GetQuestConfig(const std::string& id) const override;
    std::shared_ptr<AchievementConfig> GetAchievementConfig(const std::string& id) const override;
    std::shared_ptr<QuestData> FindQuestData(const std::string& id) const override;

    void RefreshCredits() override;
    const IStatefulEvent<bool>& IsAppLive() const override { return isLive_; }

    void Unload() override;

private:
    /// What quests and achievements have in common.
    template <class Config, class Data>
    struct Kind {
        std::shared_ptr<Config> FindConfig(const std::string& id) const {
            const auto found = configs.find(id);
            return found == configs.end() ? nullptr : found->second;
        }

        std::shared_ptr<Data> FindData(const std::string& id) const {
            for (const std::shared_ptr<Data>& record : records) {
                if (record->id == id)
                    return record;
            }
            return nullptr;
        }

        const char* name;
        std::vector<std::shared_ptr<Data>>& records; ///< Its list in `localData_`.
        ConfigMap<Config> configs = {};
        Event<const std::shared_ptr<Data>&> onUpdated = {};
    };

    // ---- ProgressTracker.cpp: queries, increments and claims

    /// Without a `data`, and with an error in the log, unless both halves are there.
    template <class Config, class Data>
    ProgressItem<Config, Data> FindItem(const Kind<Config, Data>& kind, const std::string& id) const;

    /// Every record that has a configuration. A copy, since reading a status may run the clock's listeners.
    template <class Config, class Data>
    std::vector<ProgressItem<Config, Data>> ListItems(Kind<Config, Data>& kind);

    template <class Config, class Data>
    IPromise<> Claim(Kind<Config, Data>& kind, const std::string& id);

    void IncrementQuestLocally(const std::string& id, int amount);
    void IncrementAchievementLocally(const std::string& id, int amount);
    void ScheduleQuestReminders();
    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

    // ---- ProgressTrackerLifecycle.cpp: start-up, configuration, storage and the live version

    IPromise<> GetInitPromise() override;
    void SyncConfig(Action<> then);
    void RebuildConfigMaps();
    void LoadLocalData();
    void RestoreProgress();
    void AutoSync();
    void SyncAndCheckVersion(Action<> then);
    IPromise<> CheckVersion();
    void OnPaused();
    void StoreSoon();
    Routine StoreAfterDelay();
    void Store();

    // ---- ProgressTrackerSync.cpp. A sync is never rejected.

    IPromise<> SyncData();
    void AddMissingRecords();
    void Download(const Promise<>& synced);
    void Upload(const Promise<>& synced);
    int LocalTotal() const { return localData_.Total(quests_.configs); }

    template <class Reply, class Args, class Handler>
    void RunSyncScript(const char* script, const Args& args, const Promise<>& synced, Handler onAnswer);

    Event<const ErrorPtr&> onClaimError_;
    Ref<ICloudScriptManager> cloudScriptManager_;
    Ref<ICloudConfigManager> cloudConfigManager_;
    Ref<IWalletManager> walletManager_;

    /// A copy of the manifest's record, which remote overlays must not reach.
    std::shared_ptr<ProgressTrackerConfig> config_ = std::make_shared<ProgressTrackerConfig>();
    ProgressData localData_;
    Kind<AchievementConfig, AchievementData> achievements_{"Achievement", localData_.achievements};
    Kind<QuestConfig, QuestData> quests_{"Quest", localData_.quests};

    std::optional<double> lastSyncTime_; ///< Real seconds. Without one the next sync is not throttled.
    RoutineHandle pendingStore_;
    StatefulEvent<bool> isLive_;
};

} // namespace QuenvarFramework
