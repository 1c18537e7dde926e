#pragma once

#include "QuenvarFramework.Core/SharedData/ProgressItem.h"

namespace QuenvarFramework {

/// The player's progress in a quest. The order of the fields is part of the checksum that the server compares.
struct QuestData final : IProgressData {
    static void Describe(TypeBuilder<QuestData>& type);

    const std::string& GetId() const override { return id; }
    ProgressAmount GetProgress(const ProgressItemConfig& config) const override;

    /// Not clamped. A target of 0 or less gives 1 once it is reached.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;

    /// Clears `rewardClaimed` of a repeatable quest. A cooldown still holds in the second of `unlockTimestamp`.
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    std::int64_t unlockTimestamp = 0; ///< The end of the cooldown in Unix seconds; 0 is none.
    std::string id;
    bool rewardClaimed = false;
    int progress = 0;
    int completedTimesAmount = 0;
};

/// A quest has one target. A repeatable one starts again after a cooldown that the server sets.
struct QuestConfig final : ProgressItemConfig {
    static void Describe(TypeBuilder<QuestConfig>& type);

    std::shared_ptr<QuestData> CreateQuest() const;

    int targetAmount = 0;
    bool autoStart = false; ///< Whether a missing record is created.
    std::vector<std::string> questsToUnlock;
    bool repeatable = false;
    int cooldownHours = 0;
    int reward = 0;
};

} // namespace QuenvarFramework
