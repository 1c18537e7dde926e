/*
 * Checks how the tracker changes its records on the device and what its callers get to know of it.
 * A test puts configurations and records in place, boots, and then acts through Tracker();
 * increments and claims answer with promises, while events tell listeners about the change. A
 * claim goes through the cloud script gateway, and an answer that fails or is incomplete leaves
 * balance and record alone. Changes reach the store within a second, or at once on a pause or an
 * unload. Two modules defined here take the place of the notifications manager and the gateway
 * where a test needs to watch or upset them.
 */
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.ProgressTracker/TrackerTest.h"
#include "engine/base/Time.h"

namespace {

using namespace QuenvarFramework;
using enum ProgressItemStatus;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Most = std::numeric_limits<int>::max();

class Reminders final : public QuenvarFramework::Module, public INotificationsManager {
public:
    static void Describe(TypeBuilder<Reminders>& type) { type.Base<Module>().Implements<INotificationsManager>(); }

    void ScheduleDefault(const std::string& title, const std::string& message, std::int64_t delay,
                         const std::string&) override {
        // One line of text per reminder lets a test compare title, message and delay together.
        scheduled.push_back(Format("{0} {1} {2}", title, message, delay));
    }
    void Schedule(const ILink&, std::int64_t, const std::string&) override {}
    void Cancel(const ILink&, const std::string&) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}

    std::vector<std::string> scheduled;
};

/// A host's gateway that is less well behaved than ours: it rejects the summary, and answers the rest with nothing.
class OddGateway final : public QuenvarFramework::Module, public ICloudScriptManager {
public:
    static void Describe(TypeBuilder<OddGateway>& type) { type.Base<Module>().Implements<ICloudScriptManager>(); }

    IPromise<CloudScriptResult<Value>> RunScript(const Type&, const std::string& method, const RawJson&, bool,
                                                 bool) override {
        using Answer = Promise<CloudScriptResult<Value>>;
        // Anything but the summary resolves with the code OK and no value, so callers meet a
        // success that holds nothing to read.
        return method == "GetProgressSummary" ? Answer::Rejected(MakeError("broken"))
                                              : Answer::Resolved({.code = CloudScriptResponseCode::OK});
    }
};

using ProgressTrackerTest = TrackerTest;

TEST_F(ProgressTrackerTest, AQuestCountsUpToItsTarget) {
    Boot();
    std::vector<int> updates;
    Tracker()->OnQuestUpdated().Subscribe([&](const auto& quest) { updates.push_back(quest->progress); });
    // 0 and -3 resolve without an update. The largest int on top of 2 must stop at the target of 3
    // and not overflow. The last 1 comes too late: it is logged as an error, yet its promise
    // resolves too.
    for (const int amount : {0, -3, 2, Most, 1})
        EXPECT_TRUE(Resolves(Tracker()->IncrementQuest("test_quest", amount)));

    EXPECT_THAT(updates, ElementsAre(2, 3));
    EXPECT_EQ(Tracker()->GetQuestStatus("test_quest"), Completed);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("PROGRESS TRACKER: Cannot increment quest with id 'test_quest'! "
                                              "Current status is Completed"));
}

TEST_F(ProgressTrackerTest, AnAchievementCarriesOverOnlyWhereItMay) {
    // The expected values are progress, target and step index. An index outside the two steps, 2
    // or -1, reads as 30 of 30 and stays as it is. A missing step record begins at its
    // startAmount, hence 10 + 5 = 15.
    struct Case {
        bool overshoot;
        std::string before;
        int amount;
        AchievementProgress after;
    };
    const std::string at8 = R"("steps": [{"progress": 8}])";
    // Exactly 10 stays on step 0. With 11 the 1 left over moves on to step 1 and is added to its
    // startAmount of 10, or to the 20 already recorded there, which gives 21. The last step has
    // nowhere to carry to and stops at 30; without overshoot 8 + 25 stops at 10.
    const std::vector<Case> cases = {
        {true, at8, 1, {9, 10, 0}},
        {true, at8, 2, {10, 10, 0}},
        {true, at8, 3, {11, 30, 1}},
        {true, at8, Most, {30, 30, 1}},
        {false, at8, 25, {10, 10, 0}},
        {true, R"("steps": [{"progress": 8}, {"progress": 20}])", 3, {21, 30, 1}},
        {true, R"("steps": [{}, {}], "currentStep": 2)", 5, {30, 30, 2}},
        // What only a server's faulty record holds.
        {true, R"("steps": [], "currentStep": 1)", 5, {15, 30, 1}},
        {true, R"("steps": [{}], "currentStep": -1)", 5, {30, 30, -1}},
    };
    std::string configs = R"({"id": "stepless", "steps": []})";
    std::string records;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Doubled braces come out of Format as single ones, and the case's index serves as its id.
        configs += Format(R"(,{{"id": "{0}", "allowOvershoot": {1},
                               "steps": [{{"targetAmount": 10}}, {{"startAmount": 10, "targetAmount": 30}}]}})",
                          i, cases[i].overshoot ? "true" : "false");
        records += Format(R"({{"id": "{0}", {1}}},)", i, cases[i].before);
    }
    TuneRemotely(R"({"achievements": [)" + configs + "]}");
    // The null closes the list after the trailing comma and is itself a record that the start has
    // to get over.
    Store(R"({"achievements": [)" + records + "null]}");
    Boot();

    std::size_t updates = 0;
    Tracker()->OnAchievementUpdated().Subscribe([&](const auto&) { ++updates; });
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Tracker()->IncrementAchievement(std::to_string(i), cases[i].amount);
        EXPECT_EQ(Tracker()->GetAchievementProgress(std::to_string(i)), cases[i].after) << "case " << i;
    }
    // An increment is announced even where the record cannot move, as with the index 2, so nine
    // cases make nine updates.
    EXPECT_EQ(updates, cases.size());
    EXPECT_TRUE(Resolves(Tracker()->IncrementAchievement("stepless", 1)));
    EXPECT_EQ(Tracker()->GetAchievementProgress("stepless"), (AchievementProgress{0, 0, 0}));
}

TEST_F(ProgressTrackerTest, AnIdWithoutAConfigurationOrARecordNeverThrows) {
    // Of two entries with one id the first counts, so "locked" has the reward 1 and no autoStart,
    // and hence no record. The interval of 0 keeps the polling from adding requests to those
    // counted below.
    TuneRemotely(R"({"quests": [{"id": "locked", "reward": 1}, {"id": "locked", "reward": 2, "autoStart": true}],
                     "configSyncFrequencySeconds": 0})");
    Store(R"({"quests": [{"id": "retired"}]})");
    Boot();
    int claimErrors = 0;
    Tracker()->OnClaimError().Subscribe([&](const ErrorPtr&) { ++claimErrors; });
    // Gets past the three seconds between syncs, so an increment that wrongly asked the server
    // would show in the count.
    StepFor(4, 1);
    const int summaries = Calls("GetProgressSummary");

    EXPECT_EQ(Tracker()->GetQuestConfig("locked")->reward, 1);
    EXPECT_EQ(Tracker()->GetQuestStatus("locked"), Obsolete);
    EXPECT_EQ(Tracker()->GetQuestProgress("retired"), (ProgressAmount{-1, -1}));
    EXPECT_EQ(Tracker()->GetAchievementProgress("x"), (AchievementProgress{-1, -1, -1}));
    EXPECT_EQ(Rejection(Tracker()->IncrementQuest("locked", 1)), "locked");
    EXPECT_EQ(Rejection(Tracker()->IncrementAchievement("x", 1)), "x");
    EXPECT_EQ(Rejection(Tracker()->ClaimQuestReward("locked")), "locked");
    EXPECT_EQ(Calls("GetProgressSummary"), summaries);
    // A claim for an id without a record rejects its own promise and leaves OnClaimError quiet.
    EXPECT_EQ(claimErrors, 0);
    EXPECT_TRUE(Resolves(Tracker()->IncrementQuest("retired", 1)));
    // Neither half alone makes a quest: "locked" lacks the record, "retired" the configuration.
    EXPECT_TRUE(Await(Tracker()->GetQuests()).empty());
    // The lines follow the order of the calls, after one from the start. The three rejected calls
    // add no line of their own; their error carries the id.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("PROGRESS TRACKER: Multiple quests with same id: locked",
                            "PROGRESS TRACKER: Cannot find Quest data with id 'locked'!",
                            "PROGRESS TRACKER: Cannot find Quest config with id 'retired'!",
                            "PROGRESS TRACKER: Cannot find Achievement config with id 'x'!",
                            "PROGRESS TRACKER: Cannot increment quest with id 'retired'! Doesn't exist"));
}

TEST_F(ProgressTrackerTest, AClaimSetsTheBalanceThenTheRecordThenResolves) {
    Boot();
    Tracker()->IncrementQuest("test_quest", 3);
    const IPromise<> claim = Tracker()->ClaimQuestReward("test_quest");
    std::string seen;
    // Subscribed after the claim was sent but before its answer, so the callback catches the
    // moment of change: 100 + 25 is on the balance, the status is set, and the promise still
    // waits.
    Tracker()->OnQuestUpdated().Subscribe([&](const auto&) {
        seen = Format("{0} {1} {2}", Balance(), EnumName(Tracker()->GetQuestStatus("test_quest")), claim.IsPending());
    });
    ASSERT_TRUE(Resolves(claim));
    EXPECT_EQ(seen, "125 Rewarded True");
    EXPECT_THAT(http->LastBody("ClaimQuestReward"),
                HasSubstr(R"("progress":3,"completedTimesAmount":0},"version":7,"bundle":"com.example.game"})"));
}

TEST_F(ProgressTrackerTest, AClaimThatFailsOrComesBackIncompleteChangesNothing) {
    Boot();
    Tracker()->IncrementQuest("test_quest", 3);
    std::vector<std::string> reported;
    Tracker()->OnClaimError().Subscribe([&](const ErrorPtr& error) { reported.push_back(error->Message()); });

    // A 409 fails even with a wallet in it, so the 7 is not taken over. No code at all reads as
    // 500. A bare 200 resolves and is not reported, but without a wallet or a record it has
    // nothing to apply.
    const std::vector<std::pair<FakeHttp::Fate, std::string>> cases = {
        {FakeHttp::ScriptResult(R"({"code": 409, "wallet": {"pyxaCredits": 7}})"), "409"},
        {FakeHttp::ScriptResult("{}"), "500"},
        {FakeHttp::ScriptResult(R"({"code": 200})"), "(not rejected)"},
        {FakeHttp::Refuse(), "NoInternet"},
    };
    for (const auto& [fate, message] : cases) {
        fates["ClaimQuestReward"] = fate;
        EXPECT_EQ(Rejection(Tracker()->ClaimQuestReward("test_quest")), message);
        EXPECT_EQ(Balance(), 100);
        // The quest has to stay claimable, or the next row would fail for another reason than its
        // own.
        EXPECT_EQ(Tracker()->GetQuestStatus("test_quest"), Completed);
    }
    EXPECT_THAT(reported, ElementsAre("409", "500", "NoInternet"));
}

TEST_F(ProgressTrackerTest, AGatewayThatRejectsOrAnswersNothingStopsNothing) {
    TypeRegistry::Add<OddGateway>("Tests");
    AddModule("OddGateway", "ICloudScriptManager");
    Boot();
    EXPECT_THAT(log.TakeErrors(), testing::Contains("PROGRESS TRACKER: SyncData error: broken"));
    // The gateway said OK, but a claim without a value to read still counts as failed.
    EXPECT_EQ(Rejection(Tracker()->ClaimAchievementReward("test_achievement")), "Invalid response");
}

TEST_F(ProgressTrackerTest, ChangesAreStoredWithinASecondButNotMoreOften) {
    Boot();
    // The first entry is what the start stored. 24 frames of 0.1 seconds make 2.4 seconds, room
    // for two writes a second apart, hence three entries; a write for every change would give 25.
    std::vector<std::string> versions = {Stored("ProgressData")};
    for (int frame = 0; frame < 24; ++frame) {
        Tracker()->IncrementAchievement("level_achievement", 1);
        StepFor(0.1, 0.1);
        if (Stored("ProgressData") != versions.back())
            versions.push_back(Stored("ProgressData"));
    }
    EXPECT_EQ(versions.size(), 3U);
    // The last increments were still waiting for their write, and it must come although nothing
    // changes any more.
    StepFor(1.1, 0.1);
    EXPECT_THAT(Stored("ProgressData"), HasSubstr(R"("progress":24})"));

    Tracker()->IncrementQuest("test_quest", 1);
    // Unloads before the second is over, so the increment has to be written at once.
    App<>::Unload();
    EXPECT_THAT(Stored("ProgressData"), HasSubstr(R"("test_quest","rewardClaimed":false,"progress":1)"));
}

TEST_F(ProgressTrackerTest, APauseStoresTheRecordsAndRemindsOfLongCooldowns) {
    TypeRegistry::Add<Reminders>("Tests");
    AddModule("Reminders", "INotificationsManager");
    const std::int64_t now = Time::UtcNow().UnixSeconds();
    // Two cooldowns, 300 and 4000 seconds away. The longer one alone earns a reminder, with the
    // time left as its delay.
    Store(Format(R"({{"quests": [{{"id": "test_quest", "unlockTimestamp": {0}}},
                                 {{"id": "watch_ad", "unlockTimestamp": {1}}}]}})",
                 now + 300, now + 4000));
    Boot();
    // No time is stepped between this increment and the pause, so it is up to the pause to store
    // it.
    Tracker()->IncrementQuest("grab_reward", 1);
    engine->SetPaused(true);

    EXPECT_THAT(Module<Reminders>()->scheduled,
                ElementsAre("daily_quest_notification_msg daily_quest_notification_desc 4000"));
    EXPECT_THAT(Stored("ProgressData"), HasSubstr(R"("grab_reward","rewardClaimed":false,"progress":1)"));
    // The checksum is stored beside the records and has to match them, so it is worked out again
    // here from the stored text.
    EXPECT_EQ(Stored("ProgressChecksum"),
              R"({"md5":")" + FromJson<ProgressData>(Stored("ProgressData")).Checksum() + R"("})");
}

} // namespace
