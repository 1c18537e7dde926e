/*
 * Describes the progress records to reflection and gives three ways to compare saved progress.
 * Checksum tells whether two states differ, Total reduces a state to one number, and
 * HasClaimMissingFrom finds rewards claimed on one side only.
 */
#include "QuenvarFramework.ProgressTracker/ProgressRecords.h"

#include "QuenvarFramework.Core/Helpers/SecurityUtil.h"
#include "engine/reflection/Json.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace QuenvarFramework {

void ProgressTrackerConfig::Describe(TypeBuilder<ProgressTrackerConfig>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker")
        .Base<ModuleConfig>()
        .Field("achievements", &ProgressTrackerConfig::achievements)
        .Field("quests", &ProgressTrackerConfig::quests)
        .Field("questNotificationMessageKey", &ProgressTrackerConfig::questNotificationMessageKey)
        .Field("questNotificationDescKey", &ProgressTrackerConfig::questNotificationDescKey)
        .Field("minDelayToShowQuestNotification", &ProgressTrackerConfig::minDelayToShowQuestNotification)
        .Field("configSyncFrequencySeconds", &ProgressTrackerConfig::configSyncFrequencySeconds)
        .Field("checkLiveVersion", &ProgressTrackerConfig::checkLiveVersion);
}

void ProgressData::Describe(TypeBuilder<ProgressData>& type) {
    type.Field("achievements", &ProgressData::achievements).Field("quests", &ProgressData::quests);
}

void ProgressChecksum::Describe(TypeBuilder<ProgressChecksum>& type) {
    type.Field("md5", &ProgressChecksum::md5);
}

std::string ProgressData::Checksum() const {
    // The hash covers the JSON text, so the order of the entries counts as well as their values.
    return SecurityUtil::ToBase64(SecurityUtil::Md5(ToJson(*this)));
}

int ProgressData::Total(const ConfigMap<QuestConfig>& questConfigs) const {
    // Sums are made in unsigned numbers, where overflow wraps instead of being undefined:
    // 2147483647 plus 1 comes back as -2147483648.
    const auto wrap = [](int value) { return static_cast<std::uint32_t>(value); };
    std::uint32_t total = 0;
    for (const std::shared_ptr<AchievementData>& achievement : achievements) {
        // A step with progress 3 adds 4, or 5 once its reward is claimed, so claiming alone raises
        // the total.
        for (const AchievementData::Step& step : achievement->steps)
            total += wrap(step.progress) + (step.rewardClaimed ? 2U : 1U);
    }
    for (const std::shared_ptr<QuestData>& quest : quests) {
        // With progress 2, 3 completions and a target of 5, a quest adds 2 + 15 + 10 = 27. A quest
        // without a configuration adds nothing, as its target is unknown.
        if (const auto config = questConfigs.find(quest->id); config != questConfigs.end())
            total +=
                wrap(quest->progress) + wrap(quest->completedTimesAmount) * wrap(config->second->targetAmount) + 10;
    }
    return static_cast<int>(total);
}

bool ProgressData::HasClaimMissingFrom(const ProgressData& other) const {
    const auto claims = [](const QuestData& quest) {
        // Pairs compare the completions first and the claim second: (2, false) is ahead of (1,
        // true), and (2, true) is ahead of (2, false).
        return std::pair(quest.completedTimesAmount, quest.rewardClaimed);
    };
    return std::ranges::any_of(quests, [&](const std::shared_ptr<QuestData>& quest) {
        const auto theirs = std::ranges::find(other.quests, quest->id, &QuestData::id);
        // A quest that the other side lacks does not count. The test runs one way, so with several
        // quests each side can be ahead of the other.
        return theirs != other.quests.end() && claims(*quest) > claims(**theirs);
    });
}

} // namespace QuenvarFramework
