/*
 * Works out a quest's progress, status and reward from the player's record and the quest's
 * configuration. Whether a quest is completed is not stored but follows from `progress` and the
 * target each time. Cooldowns are measured by the server's clock where the application has one,
 * else by the local clock. `GetStatus` is the one rule here that changes the record.
 */
#include "QuenvarFramework.Core/SharedData/Quest.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "engine/base/Time.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

namespace {

/// A record may outlive the application, and its clock.
std::int64_t Now() {
    const Ref<IApp> app = App<>::Core();
    // Either handle may be empty: there may be no application, or one without a server clock.
    const Ref<IServerTime> clock = app ? app->GetModule<IServerTime>() : nullptr;
    // Both clocks answer in Unix seconds, the unit of `unlockTimestamp`.
    return clock ? clock->Now().Value() : Time::UtcNow().UnixSeconds();
}

} // namespace

void QuestData::Describe(TypeBuilder<QuestData>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Field("unlockTimestamp", &QuestData::unlockTimestamp)
        .Field("id", &QuestData::id)
        .Field("rewardClaimed", &QuestData::rewardClaimed)
        .Field("progress", &QuestData::progress)
        .Field("completedTimesAmount", &QuestData::completedTimesAmount);
}

ProgressAmount QuestData::GetProgress(const ProgressItemConfig& config) const {
    return {progress, config.As<QuestConfig>().targetAmount};
}

float QuestData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const int target = config.As<QuestConfig>().targetAmount;
    // Keeps a target of 0 out of the division below. With a target of 4, a progress of 6 gives
    // 1.5.
    if (target <= 0)
        return progress >= target ? 1 : 0;
    return static_cast<float>(progress) / static_cast<float>(target);
}

ProgressItemStatus QuestData::GetStatus(const ProgressItemConfig& config) {
    const auto& quest = config.As<QuestConfig>();
    // A quest that cannot be repeated ends here, whatever its progress or cooldown.
    if (rewardClaimed && !quest.repeatable)
        return ProgressItemStatus::Rewarded;
    // Only a repeatable quest can still have the flag set at this point; clearing it opens the
    // next round.
    rewardClaimed = false;
    // Taken before the clock is read, since the members may be gone afterwards. A cooldown
    // outranks a reached target: with `unlockTimestamp` 1000 the answer at 1000 is `OnCooldown`,
    // and at 1001 it depends on `reached`. Without a cooldown the clock is not read at all.
    const bool reached = progress >= quest.targetAmount;
    // The clock comes last: reading it may run listeners, which may replace this record.
    if (const std::int64_t unlock = unlockTimestamp; unlock != 0 && unlock >= Now())
        return ProgressItemStatus::OnCooldown;
    return reached ? ProgressItemStatus::Completed : ProgressItemStatus::Active;
}

int QuestData::GetReward(const ProgressItemConfig& config) const {
    return config.As<QuestConfig>().reward;
}

void QuestConfig::Describe(TypeBuilder<QuestConfig>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Base<ProgressItemConfig>()
        .Field("targetAmount", &QuestConfig::targetAmount)
        .Field("autoStart", &QuestConfig::autoStart)
        .Field("questsToUnlock", &QuestConfig::questsToUnlock)
        .Field("repeatable", &QuestConfig::repeatable)
        .Field("cooldownHours", &QuestConfig::cooldownHours)
        .Field("reward", &QuestConfig::reward);
}

std::shared_ptr<QuestData> QuestConfig::CreateQuest() const {
    auto data = std::make_shared<QuestData>();
    // The other fields keep their defaults, so a new quest has no cooldown and is `Active`, or
    // `Completed` at once if its target is 0 or less.
    data->id = id;
    return data;
}

} // namespace QuenvarFramework
