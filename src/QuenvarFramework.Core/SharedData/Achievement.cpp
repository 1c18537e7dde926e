/*
 * Judges an achievement by pairing the player's record with its configuration. `currentStep`
 * indexes the steps of both, and as the two lists may differ in length, the rules look the step up
 * with `FindKnownStep`, which gives null unless both have it. Each rule has its own answer to
 * null. The configuration also creates the first record, and the `Describe` functions list the
 * fields for reflection.
 */
#include "QuenvarFramework.Core/SharedData/Achievement.h"

#include "engine/base/Math.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

namespace {

using StepConfig = AchievementConfig::StepConfig;

/// The configuration of the current step, if both sides have that step.
const StepConfig* FindKnownStep(const AchievementData& data, const ProgressItemConfig& config) {
    const std::vector<StepConfig>& steps = config.As<AchievementConfig>().steps;
    // With three configured steps but one recorded, `currentStep` 1 gives null, as does 1 with two
    // recorded and one configured.
    const bool known = data.HasCurrentStep() && data.currentStep < std::ssize(steps);
    return known ? &steps[static_cast<std::size_t>(data.currentStep)] : nullptr;
}

// Does not check the index. Call it only once `FindKnownStep` has given a step.
int CurrentProgress(const AchievementData& data) {
    return data.steps[static_cast<std::size_t>(data.currentStep)].progress;
}

} // namespace

void AchievementData::Step::Describe(TypeBuilder<Step>& type) {
    type.Field("rewardClaimed", &Step::rewardClaimed).Field("progress", &Step::progress);
}

void AchievementData::Describe(TypeBuilder<AchievementData>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Field("steps", &AchievementData::steps)
        .Field("currentStep", &AchievementData::currentStep)
        .Field("id", &AchievementData::id);
}

ProgressAmount AchievementData::GetProgress(const ProgressItemConfig& config) const {
    if (const StepConfig* step = FindKnownStep(*this, config))
        return {CurrentProgress(*this), step->targetAmount};
    const std::vector<StepConfig>& all = config.As<AchievementConfig>().steps;
    // With targets 10 and 50 and `currentStep` 2, the answer is 50 of 50; a configuration without
    // steps gives 0 of 0.
    const int lastTarget = all.empty() ? 0 : all.back().targetAmount;
    return {lastTarget, lastTarget};
}

float AchievementData::GetProgressNormalized(const ProgressItemConfig& config) const {
    const StepConfig* step = FindKnownStep(*this, config);
    if (!step)
        return 1;
    // A step from 10 to 50 with a progress of 20 gives 0.25: amounts count from the achievement's
    // beginning, not from the step's.
    return InverseLerp(static_cast<float>(step->startAmount), static_cast<float>(step->targetAmount),
                       static_cast<float>(CurrentProgress(*this)));
}

ProgressItemStatus AchievementData::GetStatus(const ProgressItemConfig& config) {
    // Has to come before the lookup, which gives null here too: past the last configured step is
    // `Rewarded`, while a step missing from the record is `Active`.
    if (currentStep >= std::ssize(config.As<AchievementConfig>().steps))
        return ProgressItemStatus::Rewarded;
    const StepConfig* step = FindKnownStep(*this, config);
    if (!step)
        return ProgressItemStatus::Active;
    // A claimed step stays `Rewarded` until `currentStep` moves on.
    if (GetCurrentStep().rewardClaimed)
        return ProgressItemStatus::Rewarded;
    return CurrentProgress(*this) >= step->targetAmount ? ProgressItemStatus::Completed : ProgressItemStatus::Active;
}

int AchievementData::GetReward(const ProgressItemConfig& config) const {
    const StepConfig* step = FindKnownStep(*this, config);
    return step ? step->reward : 0;
}

AchievementData::Step& AchievementData::GetCurrentStep() {
    // Looks at the record alone, so a step that the configuration lacks is still returned.
    if (!HasCurrentStep())
        throw Error(ErrorKind::OutOfRange, "The achievement '" + id + "' has no step " + std::to_string(currentStep));
    return steps[static_cast<std::size_t>(currentStep)];
}

void AchievementConfig::StepConfig::Describe(TypeBuilder<StepConfig>& type) {
    type.Field("reward", &StepConfig::reward)
        .Field("startAmount", &StepConfig::startAmount)
        .Field("targetAmount", &StepConfig::targetAmount);
}

void AchievementConfig::Describe(TypeBuilder<AchievementConfig>& type) {
    type.Namespace("QuenvarFramework.SharedData")
        .Base<ProgressItemConfig>()
        .Field("steps", &AchievementConfig::steps)
        .Field("allowOvershoot", &AchievementConfig::allowOvershoot);
}

std::shared_ptr<AchievementData> AchievementConfig::CreateAchievement() const {
    auto data = std::make_shared<AchievementData>();
    data->id = id;
    // The first step begins at its start amount, not at 0, which would lie below the range. Even
    // without configured steps the record gets one, so that `HasCurrentStep` holds.
    data->steps.push_back({.progress = steps.empty() ? 0 : steps.front().startAmount});
    return data;
}

} // namespace QuenvarFramework
