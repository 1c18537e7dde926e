/*
 * Stores each player's progress as one JSON text and pays quest and achievement rewards. An upload
 * replaces that text whole, so what has been paid is kept apart, in the ledger. A claim checks the
 * record it is sent against the configuration and the ledger, then writes the ledger, copies the
 * updated record into the stored progress and changes the balance. The client gets the updated
 * record back along with its wallet.
 */
#include "dev-backend/Players.h"
#include "dev-backend/Scripts/ProgressRecords.h"
#include "dev-backend/Scripts/Scripts.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace DevBackend::Scripts {
namespace {

Progress LoadProgress(Context& context) {
    const auto text = context.db.Find<std::string>("SELECT json FROM progress WHERE player = ?", context.player);
    // A player who has not uploaded or claimed yet has no row and reads as an empty object, which
    // gives a total of 0 and empty lists.
    const json::value stored = json::parse(text.value_or("{}"));
    return Progress::Read(Input(stored, "stored progress"));
}

void SaveProgress(Context& context, const Progress& progress) {
    context.db.Run("REPLACE INTO progress VALUES (?, ?)", context.player, json::serialize(progress.ToJson()));
}

/// Puts a claimed record into the stored progress, so that the client's next download does not undo the claim.
template <class Data>
void FollowClaim(Context& context, std::vector<Data> Progress::*list, const Data& data) {
    // The member pointer picks the list, so quests and achievements share this code. A record with
    // the same id is replaced in place, which keeps the order of the list and with it the text
    // that the checksum is made from.
    Progress progress = LoadProgress(context);
    if (Data* stored = FindById(progress.*list, data.id))
        *stored = data;
    else
        (progress.*list).push_back(data);
    // Until the first upload the total stays 0, which is what makes a client upload.
    if (progress.totalProgress != 0)
        progress.Summarise(context.config);
    // Saved after Summarise, so that the total and the checksum already count the claimed record.
    SaveProgress(context, progress);
}

/// What has been paid for one quest (completions) or one achievement (steps). No upload touches it.
struct LedgerEntry {
    int payments = 0;
    std::int64_t unlockTime = 0;
};

LedgerEntry ReadLedger(Context& context, const char* kind, const std::string& id) {
    auto row = context.db.Query("SELECT payments, unlock_time FROM ledger WHERE player = ? AND kind = ? AND id = ?",
                                context.player, kind, id);
    // No row means nothing paid yet and no cooldown.
    return row.executeStep() ? LedgerEntry{row.getColumn(0).getInt(), row.getColumn(1).getInt64()} : LedgerEntry{};
}

void WriteLedger(Context& context, const char* kind, const std::string& id, const LedgerEntry& entry) {
    context.db.Run("REPLACE INTO ledger VALUES (?, ?, ?, ?, ?)", context.player, kind, id, entry.payments,
                   entry.unlockTime);
}

int ReachedSteps(const AchievementData& data, const Achievement& achievement) {
    // The client may hold fewer steps than are configured, or more; the shorter list bounds the
    // index into both.
    const auto count = std::min(std::ssize(data.steps), std::ssize(achievement.steps));
    int reached = 0;
    // Counts from the front and stops at the first unreached step. With targets 10, 50 and 100 and
    // progress 10, 60 and 20 the answer is 2.
    while (reached < count && data.steps[reached].progress >= achievement.steps[reached].targetAmount)
        ++reached;
    return reached;
}

} // namespace

json::object GetProgressSummary(Context& context, const Input&) {
    const Progress progress = LoadProgress(context);
    return {{"totalProgress", progress.totalProgress}, {"md5", progress.md5}};
}

json::object GetProgress(Context& context, const Input&) {
    return LoadProgress(context).ToJson();
}

json::object UploadProgress(Context& context, const Input& argument) {
    // Turns away a missing argument before it can replace the stored progress.
    if (!argument.Present())
        argument.Expected("an object");
    SaveProgress(context, Progress::Read(argument));
    return {{"code", 200}};
}

json::object ClaimQuestReward(Context& context, const Input& argument) {
    QuestData data = QuestData::Read(argument["data"]);
    const Quest* quest = FindById(context.config.quests, data.id);
    if (!quest)
        throw Refusal("There is no such quest");
    if (data.progress < quest->targetAmount)
        throw Refusal("The quest is not completed");

    LedgerEntry paid = ReadLedger(context, "quest", quest->id);
    if (paid.payments > 0 && !quest->repeatable)
        throw Refusal("The reward has already been claimed");
    // As in the client, the cooldown holds through the very second of its end.
    if (paid.unlockTime != 0 && context.now <= paid.unlockTime)
        throw Refusal("The quest is on cooldown");

    ++paid.payments;
    if (quest->repeatable) {
        // A claim at 1000 with a cooldown of 2 hours gives 8200, so the next one passes from 8201
        // on. 0 stands for no cooldown.
        paid.unlockTime = quest->cooldownHours > 0 ? context.now + std::int64_t{3600} * quest->cooldownHours : 0;
        // A repeatable quest starts over: the progress and the claimed flag, not named here,
        // become 0 and false. The number of completions comes from the ledger, not from the record
        // that was sent.
        data = {.unlockTimestamp = paid.unlockTime, .id = quest->id, .completedTimesAmount = paid.payments};
    } else {
        data.rewardClaimed = true;
    }
    WriteLedger(context, "quest", quest->id, paid);
    FollowClaim(context, &Progress::quests, data);
    return {{"code", 200}, {"quest", data.ToJson()}, {"wallet", ChangeBalance(context, quest->reward)}};
}

json::object ClaimAchievementReward(Context& context, const Input& argument) {
    AchievementData data = AchievementData::Read(argument["data"]);
    const Achievement* achievement = FindById(context.config.achievements, data.id);
    if (!achievement)
        throw Refusal("There is no such achievement");

    // Both numbers count steps from the front, so the steps from paid up to, but not including,
    // reached are the ones still owed.
    const int reached = ReachedSteps(data, *achievement);
    const int paid = ReadLedger(context, "achievement", data.id).payments;
    if (reached <= paid)
        throw Refusal("No step is waiting for its reward");

    std::int64_t reward = 0;
    // With 1 step paid and 3 reached, this adds the rewards of the steps at index 1 and 2. One
    // claim can thus pay for several steps.
    for (int step = paid; step < reached; ++step)
        reward += achievement->steps[step].reward;
    // The flags are set anew for the whole list, whatever the client sent in them.
    for (int step = 0; step < std::ssize(data.steps); ++step)
        data.steps[step].rewardClaimed = step < reached;
    data.currentStep = reached;
    // When the last step the client holds has been reached and another is configured, that next
    // step is opened at its starting amount. After the final configured step nothing is added.
    if (reached == std::ssize(data.steps) && reached < std::ssize(achievement->steps))
        data.steps.push_back({.progress = achievement->steps[reached].startAmount});

    // This is the total of steps paid so far, not an addition to the old entry.
    WriteLedger(context, "achievement", data.id, {.payments = reached});
    FollowClaim(context, &Progress::achievements, data);
    return {{"code", 200}, {"achievement", data.ToJson()}, {"wallet", ChangeBalance(context, reward)}};
}

json::object GetVersion(Context& context, const Input&) {
    return {{"code", 200}, {"version", context.config.liveVersion}};
}

} // namespace DevBackend::Scripts
