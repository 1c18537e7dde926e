#pragma once

#include "QuenvarFramework.Core/SharedData/ProgressItem.h"

namespace QuenvarFramework {

/// The player's progress in an achievement. The order of the fields is part of the checksum that the server compares.
///
/// Where the record or the configuration has no step at `currentStep`, the progress is full and the reward 0.
struct AchievementData final : IProgressData {
    struct Step {
        static void Describe(TypeBuilder<Step>& type);

        bool rewardClaimed = false;
        int progress = 0;
    };

    static void Describe(TypeBuilder<AchievementData>& type);

    const std::string& GetId() const override { return id; }
    ProgressAmount GetProgress(const ProgressItemConfig& config) const override;

    /// From 0 at the step's start amount to 1 at its target.
    float GetProgressNormalized(const ProgressItemConfig& config) const override;

    /// A record that lacks its current step is `Active`: it has nothing to claim.
    ProgressItemStatus GetStatus(const ProgressItemConfig& config) override;
    int GetReward(const ProgressItemConfig& config) const override;

    bool HasCurrentStep() const { return currentStep >= 0 && currentStep < std::ssize(steps); }

    /// Throws unless `HasCurrentStep`.
    Step& GetCurrentStep();

    std::vector<Step> steps; ///< Those reached so far.
    int currentStep = 0;     ///< At or past the configuration's count, the achievement is finished.
    std::string id;
};

/// An achievement has steps, whose rewards the player claims in turn.
struct AchievementConfig final : ProgressItemConfig {
    struct StepConfig {
        static void Describe(TypeBuilder<StepConfig>& type);

        int reward = 0;
        int startAmount = 0;
        int targetAmount = 0;
    };

    static void Describe(TypeBuilder<AchievementConfig>& type);

    std::shared_ptr<AchievementData> CreateAchievement() const;

    std::vector<StepConfig> steps = std::vector<StepConfig>(1);
    bool allowOvershoot = false; ///< Whether progress beyond a step's target carries into the next.
};

} // namespace QuenvarFramework
