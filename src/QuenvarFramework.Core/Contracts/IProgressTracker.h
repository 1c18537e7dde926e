#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/SharedData/Achievement.h"
#include "QuenvarFramework.Core/SharedData/Quest.h"
#include "QuenvarFramework.Core/StatefulEvent.h"
#include "engine/base/DateTime.h"

namespace QuenvarFramework {

/// A quest or an achievement as a list shows it.
template <class Config, class Data>
struct ProgressItem {
    std::shared_ptr<Config> config;
    std::shared_ptr<Data> data;
    Delegate<IPromise<>()> claimPromise;
};

using QuestItem = ProgressItem<QuestConfig, QuestData>;
using AchievementItem = ProgressItem<AchievementConfig, AchievementData>;

struct AchievementProgress {
    int current = 0;
    int target = 0;
    int step = 0;

    bool operator==(const AchievementProgress&) const = default;
};

struct RewardAvailability {
    bool available = false;
    bool quest = false; ///< Whether the reward that was found is a quest's.

    explicit operator bool() const { return available; }
};

/// Quests and achievements. It shares its records; only the tracker changes them.
/// For an id without a configuration or a record, the status is `Obsolete` and every number of the progress -1.
class IProgressTracker : public virtual IModule {
public:
    static void Describe(TypeBuilder<IProgressTracker>& type);

    virtual Event<const ErrorPtr&>& OnClaimError() = 0;
    virtual Event<const std::shared_ptr<AchievementData>&>& OnAchievementUpdated() = 0;
    virtual Event<const std::shared_ptr<QuestData>&>& OnQuestUpdated() = 0;

    virtual IPromise<std::vector<AchievementItem>> GetAchievements() = 0;
    virtual IPromise<std::vector<QuestItem>> GetQuests() = 0;

    virtual IPromise<> IncrementAchievement(const std::string& id, int amount) = 0;
    virtual IPromise<> IncrementQuest(const std::string& id, int amount) = 0;
    virtual IPromise<> ClaimAchievementReward(const std::string& id) = 0;
    virtual IPromise<> ClaimQuestReward(const std::string& id) = 0;

    virtual ProgressItemStatus GetQuestStatus(const std::string& id) = 0;
    virtual std::shared_ptr<QuestConfig> GetQuestConfig(const std::string& id) const = 0;
    virtual std::shared_ptr<AchievementConfig> GetAchievementConfig(const std::string& id) const = 0;
    virtual Duration GetQuestCooldown(const std::string& id) = 0;
    virtual ProgressItemStatus GetAchievementStatus(const std::string& id) = 0;

    /// Has the wallet ask the server.
    virtual void RefreshCredits() = 0;

    virtual ProgressAmount GetQuestProgress(const std::string& id) = 0;
    virtual AchievementProgress GetAchievementProgress(const std::string& id) = 0;

    /// Quests come before achievements.
    virtual RewardAvailability IsAnyRewardAvailable() = 0;

    /// Whether this version of the application is live.
    virtual const IStatefulEvent<bool>& IsAppLive() const = 0;

    virtual std::shared_ptr<QuestData> FindQuestData(const std::string& id) const = 0;
};

} // namespace QuenvarFramework
