/*
 * Turns the client's progress records from input into structs and back into JSON, and computes
 * their summary. Reading fills in defaults for optional fields, so a partial record becomes a
 * complete one. Writing puts the keys in a fixed order, and since the checksum is taken over the
 * written text, a change to that order or to the set of keys changes the checksum.
 */
#include "dev-backend/Scripts/ProgressRecords.h"

#include "dev-backend/Crypto.h"

#include <boost/json/serialize.hpp>

namespace DevBackend::Scripts {
namespace {

// Shared by ToJson and Summarise, so the checksum is made from the same lists, in the same order,
// that the client is sent.
json::object Lists(const Progress& progress) {
    json::array achievements, quests;
    for (const AchievementData& achievement : progress.achievements)
        achievements.push_back(achievement.ToJson());
    for (const QuestData& quest : progress.quests)
        quests.push_back(quest.ToJson());
    return {{"achievements", std::move(achievements)}, {"quests", std::move(quests)}};
}

} // namespace

QuestData QuestData::Read(const Input& in) {
    const Input unlock = in["unlockTimestamp"];
    // Read as 64 bits, with 0 for a missing time and nothing below 0 accepted.
    return {.unlockTimestamp = unlock.Present() ? unlock.Long(0, std::numeric_limits<std::int64_t>::max()) : 0,
            .id = in["id"].Name(),
            .rewardClaimed = in["rewardClaimed"].Flag(),
            .progress = in["progress"].IntOr(0),
            .completedTimesAmount = in["completedTimesAmount"].IntOr(0, 0)};
}

json::object QuestData::ToJson() const {
    return {{"unlockTimestamp", unlockTimestamp},
            {"id", id},
            {"rewardClaimed", rewardClaimed},
            {"progress", progress},
            {"completedTimesAmount", completedTimesAmount}};
}

AchievementData AchievementData::Read(const Input& in) {
    AchievementData data{.currentStep = in["currentStep"].IntOr(0, 0), .id = in["id"].Name()};
    for (const Input& step : in["steps"].Items())
        data.steps.push_back({step["rewardClaimed"].Flag(), step["progress"].IntOr(0)});
    return data;
}

json::object AchievementData::ToJson() const {
    json::array list;
    for (const Step& step : steps)
        list.push_back(json::object{{"rewardClaimed", step.rewardClaimed}, {"progress", step.progress}});
    return {{"steps", std::move(list)}, {"currentStep", currentStep}, {"id", id}};
}

Progress Progress::Read(const Input& in) {
    Progress progress{.totalProgress = in["totalProgress"].IntOr(0),
                      .md5 = in["md5"].TextOrEmpty(),
                      .bundle = in["bundle"].TextOrEmpty(),
                      .version = in["version"].IntOr(0)};
    for (const Input& achievement : in["achievements"].Items())
        progress.achievements.push_back(AchievementData::Read(achievement));
    for (const Input& quest : in["quests"].Items())
        progress.quests.push_back(QuestData::Read(quest));
    return progress;
}

json::object Progress::ToJson() const {
    json::object object = Lists(*this);
    // Added after the lists and outside them, so these four fields have no part in the checksum.
    object.insert({{"totalProgress", totalProgress}, {"md5", md5}, {"bundle", bundle}, {"version", version}});
    return object;
}

void Progress::Summarise(const Configuration& config) {
    // Unsigned, because the client's sum wraps in 32 bits.
    const auto bits = [](int value) { return static_cast<std::uint32_t>(value); };
    std::uint32_t total = 0;
    // A step with progress 40 adds 42 once its reward is claimed and 41 before that, so a claim
    // alone changes the total.
    for (const AchievementData& achievement : achievements)
        for (const AchievementData::Step& step : achievement.steps)
            total += bits(step.progress) + (step.rewardClaimed ? 2 : 1);
    // A quest with progress 3, completed 2 times at a target of 5, adds 3 + 2 x 5 + 10 = 23. One
    // that is no longer configured has no target and adds nothing, but it still counts in the
    // checksum.
    for (const QuestData& quest : quests)
        if (const Quest* rules = FindById(config.quests, quest.id))
            total += bits(quest.progress) + bits(quest.completedTimesAmount) * bits(rules->targetAmount) + 10;
    // A sum beyond the largest int comes out negative here, as the wrapped 32-bit value.
    totalProgress = static_cast<int>(total);
    // Must run after the last change to the lists, or the checksum no longer fits them.
    md5 = Checksum(json::serialize(Lists(*this)));
}

} // namespace DevBackend::Scripts
