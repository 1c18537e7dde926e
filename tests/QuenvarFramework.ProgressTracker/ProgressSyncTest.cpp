/*
 * Checks when progress travels between device and server, and which side wins. The tests boot the
 * SDK against a fake backend, change quests and achievements and let a sync run, then judge by the
 * calls that went out and the records left behind. A sync asks for GetProgressSummary first;
 * totals and checksum then lead to UploadProgress, to GetProgress or to neither. What a start
 * should already see, such as stored records or a changed module list, is put in place before
 * Boot(). The later tests turn to the host's earlier progress, failed and offline starts, and the
 * periodic look at configuration and version.
 */
#include "QuenvarFramework.Core/Contracts/IProgressRestoreHandler.h"
#include "QuenvarFramework.ProgressTracker/TrackerTest.h"
#include "engine/assets/Resources.h"

namespace {

using namespace QuenvarFramework;
using testing::ElementsAre;
using testing::HasSubstr;

/// A game that was played before it took the SDK on: it knows of two finished test steps and four won levels.
class OldSave final : public Component, public IProgressRestoreHandler {
public:
    static void Describe(TypeBuilder<OldSave>& type) { type.Base<Component>().Implements<IProgressRestoreHandler>(); }

    // The answer is what is still missing to 4: a current 0 gives 4, 3 gives 1 and 4 gives 0, so
    // asking again adds nothing.
    int RestoreAchievements(const std::string& id, int current) override {
        return id == "level_achievement" ? 4 - current : 0;
    }
    int RestoreQuests(const std::string& id, int) override { return id == "test_quest" ? 2 : -1; }
};

using ProgressSyncTest = TrackerTest;

TEST(ProgressDataTest, TheChecksumAndTheTotalAreThoseThatTheServerKnows) {
    auto data = FromJson<ProgressData>(
        R"({"achievements":[{"steps":[{"rewardClaimed":true,"progress":10},{"rewardClaimed":false,"progress":3}],)"
        R"("currentStep":1,"id":"a"}],"quests":[{"unlockTimestamp":4102444800,"id":"q","rewardClaimed":false,)"
        R"("progress":2,"completedTimesAmount":2}]})");
    EXPECT_EQ(data.Checksum(), "W44CFrsNq3+qE5r9Ed7/QQ=="); // that text through `openssl md5 -binary | base64`

    const auto quest = std::make_shared<QuestConfig>();
    quest->targetAmount = 5;
    EXPECT_EQ(data.Total({}), 16);
    // Knowing the configuration raises the total by 22: a flat 10, the progress of 2, and two
    // completions of 5 each.
    EXPECT_EQ(data.Total({{"q", quest}}), 38);
    quest->targetAmount = std::numeric_limits<int>::max();
    // Twice the largest int wraps to -2 in 32 bits, so the quest adds 10 + 2 - 2 = 10 to the 16.
    EXPECT_EQ(data.Total({{"q", quest}}), 26);
}

TEST_F(ProgressSyncTest, ANewInstallOnTheSameDeviceStartsWithItsProgress) {
    Boot();
    Tracker()->IncrementQuest("test_quest", 3);
    Tracker()->IncrementAchievement("level_achievement", 5);
    Sync();
    ASSERT_TRUE(Resolves(Tracker()->ClaimQuestReward("test_quest")));

    Reinstall();
    int progressAtStart = 0;
    // Reads the count at the moment the start resolves, so the download has to be adopted by then
    // and not some frames later.
    StartBoot().Done([&] { progressAtStart = Progress("test_quest"); });
    ASSERT_TRUE(StepUntil(App<>::Initialized));
    EXPECT_EQ(progressAtStart, 3);
    EXPECT_EQ(Tracker()->GetQuestStatus("test_quest"), ProgressItemStatus::Rewarded);
    EXPECT_EQ(Tracker()->GetAchievementProgress("level_achievement"), (AchievementProgress{5, 10, 2}));

    // Client and server have each worked out the same checksum, so nothing more travels.
    Sync();
    EXPECT_EQ(Calls("GetProgress"), 1);
    EXPECT_EQ(Calls("UploadProgress"), 0);
}

TEST_F(ProgressSyncTest, TheTotalsDecideTheDirection) {
    Boot(); // three quests and two steps: a total of 32
    Step(5);
    EXPECT_THAT(http->LastBody("UploadProgress"), HasSubstr(R"("totalProgress":32,"md5":")"));
    // A refused download leaves the device at 32, so every row starts from the same total.
    fates["GetProgress"] = FakeHttp::Refuse();

    // 32 minus the lowest int does not fit an int; a lead worked out by plain subtraction could
    // come out negative.
    const int lowest = std::numeric_limits<int>::min();
    // An upload needs a lead of at least 2: 32 against 30 goes up, while 32 against 31 fetches, as
    // does a tie with another checksum.
    for (const auto& [cloud, upload] : {std::pair{0, 1}, {30, 1}, {lowest, 1}, {31, 0}, {32, 0}, {500, 0}}) {
        Reply("GetProgressSummary", Format(R"({{"totalProgress": {0}, "md5": "other"}})", cloud));
        http->requests.clear();
        Sync();
        EXPECT_EQ(Calls("UploadProgress"), upload) << cloud;
        EXPECT_EQ(Calls("GetProgress"), 1 - upload) << cloud;
    }
}

TEST_F(ProgressSyncTest, ADownloadIsAdoptedOnlyWholeAndIfItIsNotBehindWhenItArrives) {
    Boot();
    Step(5);
    const std::string quests = R"("quests": [{"id": "test_quest", "progress": 1, "completedTimesAmount": 8}])"; // 35
    Reply("GetProgressSummary", R"({"totalProgress": 35})");
    // Without achievements the reply is not whole and is dropped, although its 10 + 1 + 8 * 3 = 35
    // beats the device's 32.
    Reply("GetProgress", "{" + quests + "}");
    Sync();
    EXPECT_EQ(Progress("test_quest"), 0);

    Reply("GetProgress", R"({"achievements": [], )" + quests + "}");
    fates["GetProgress"].delaySeconds = 1;
    Sync();
    // Both increments land while the reply is under way. What counts is the comparison on arrival,
    // with the total the device has by then.
    Tracker()->IncrementQuest("test_quest", 2);
    Tracker()->IncrementQuest("grab_reward", 2);
    StepFor(1.5);
    EXPECT_EQ(Progress("test_quest"), 2);

    // The empty step is worth one point and lifts the reply from 35 to 36. That is enough for
    // adoption, even though test_quest falls from 2 to 1.
    Reply("GetProgress", R"({"achievements": [{"steps": [{}]}], )" + quests + "}");
    Sync();
    EXPECT_EQ(Progress("test_quest"), 1);
    StepFor(1.1);
    EXPECT_THAT(Stored("ProgressData"), HasSubstr(R"("completedTimesAmount":8)"));
}

TEST_F(ProgressSyncTest, AnUploadThatCrossesAClaimDoesNotTakeItBack) {
    Boot();
    Step(5);
    fates["UploadProgress"] = FakeHttp::Delay(1);
    Tracker()->IncrementAchievement("test_achievement", 1); // or a lead of 1 would not be uploaded
    for (const auto& [quest, status] :
         {std::pair{"watch_ad", ProgressItemStatus::OnCooldown}, {"grab_reward", ProgressItemStatus::Rewarded}}) {
        Tracker()->IncrementQuest(quest, 2);
        // Sends a record that is not claimed yet and is still on its way when the claim is made.
        // The sync after the claim fetches, and what it brings must not undo the claim.
        Sync();
        ASSERT_TRUE(Resolves(Tracker()->ClaimQuestReward(quest)));
        http->requests.clear();
        Sync();
        EXPECT_EQ(Calls("GetProgress"), 1);
        EXPECT_EQ(Tracker()->GetQuestStatus(quest), status);
    }
}

TEST_F(ProgressSyncTest, IncrementsAskTheServerAtMostEveryThreeSeconds) {
    Boot();
    StepFor(4, 1);
    http->requests.clear();
    for (int second = 0; second < 7; ++second) {
        Tracker()->IncrementAchievement("level_achievement", 1);
        // Increments fall at 0, 1.01, 2.02, 3.03 and so on up to 6.06 seconds. Those at 0, 3.03
        // and 6.06 may ask, which makes three.
        StepFor(1.01, 1.01);
    }
    EXPECT_EQ(Calls("GetProgressSummary"), 3);
}

TEST_F(ProgressSyncTest, OnlyAFirstRunAsksTheHostForEarlierProgress) {
    TypeRegistry::Add<OldSave>("Tests");
    WriteAsset("Tracker.json", R"({"components": {"ProgressTracker": {}, "OldSave": {}}})");
    AddModule("ProgressTracker", "IProgressTracker", "Configs/ProgressTrackerConfig", "Tracker");
    // Unreadable progress counts as a first run: it costs one logged error, and the host is asked
    // as if nothing had been stored.
    Store("{unreadable");
    Boot();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Cannot deserialize")));
    EXPECT_EQ(Progress("test_quest"), 2);
    EXPECT_EQ(Tracker()->GetAchievementProgress("level_achievement"), (AchievementProgress{4, 10, 2}));
    Step(5);
    EXPECT_THAT(http->LastBody("UploadProgress"), HasSubstr(R"("test_quest","rewardClaimed":false,"progress":2)"));

    Launch();
    Boot();
    EXPECT_EQ(Progress("test_quest"), 2);
}

TEST_F(ProgressSyncTest, StartsOfflineFromItsOwnConfiguration) {
    Configure(R"("quests": [{"id": "own", "targetAmount": 4}])");
    backend.Stop();
    Boot();
    log.TakeErrors(); // the gateway's, for want of a login
    Tracker()->IncrementQuest("own", 3);
    EXPECT_EQ(Progress("own"), 3);
    EXPECT_FALSE(Tracker()->IsAppLive().Value());
}

TEST_F(ProgressSyncTest, AStartThatFailsLeavesTheStoredProgressAlone) {
    const std::string stored = R"({"quests": [{"id": "test_quest", "progress": 2}]})";
    Store(stored);
    AddModule("", "ICloudConfigManager");
    Boot();
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("ProgressTracker")));
    // A pause normally writes the records out. After a failed start that would replace the
    // player's stored text.
    engine->SetPaused(true);
    EXPECT_EQ(Stored("ProgressData"), stored);
}

TEST_F(ProgressSyncTest, TheAutoSyncBringsNewQuestsUntilItIsTurnedOff) {
    Boot();
    Step(10);
    EXPECT_EQ(Calls("GetVersion"), 2);
    TuneRemotely(
        R"({"quests": [{"id": "new", "autoStart": true}, {"id": "locked"}], "configSyncFrequencySeconds": 0})");
    // The interval in force at the start ends between 295 and 315 seconds, and only then does the
    // new configuration arrive.
    StepFor(295, 5);
    EXPECT_FALSE(Tracker()->FindQuestData("new"));
    StepFor(20, 1);
    EXPECT_TRUE(Tracker()->FindQuestData("new"));
    EXPECT_FALSE(Tracker()->FindQuestData("locked"));
    // The configuration just fetched sets the interval to 0, which ends the polling, so GetVersion
    // stays at 3.
    StepFor(1000, 20);
    EXPECT_EQ(Calls("GetVersion"), 3);
    EXPECT_TRUE(Resources::Load<ProgressTrackerConfig>("Configs/ProgressTrackerConfig")->quests.empty());
}

TEST_F(ProgressSyncTest, TheLiveFlagComparesVersionsAsNumbers) {
    Configure(R"("configSyncFrequencySeconds": 10)");
    Boot();
    Step(10);
    struct Case {
        std::string own, reply;
        bool live;
    };
    // Versions are read as decimals, and an app whose own number is higher is not live: 1.10 means
    // 1.1, so 1.9 is ahead of it. 1.2.3 is no such number and passes, as does a reply without a
    // code, while null does not.
    for (const Case& test : {Case{"2.1", R"({"code": 200, "version": "2.0"})", false},
                             {"2.0", R"({"code": 200, "version": "2"})", true},
                             {"1.9", R"({"code": 200, "version": "1.10"})", false},
                             {"1.2.3", R"({"code": 200, "version": "1.0"})", true},
                             {"1.0", "null", false},
                             {"2.1", R"({"version": "2.0"})", true}}) {
        device->application.version = test.own;
        Reply("GetVersion", test.reply);
        // Twelve seconds are enough for a round of the ten-second polling, so each row is judged
        // by its own reply.
        StepFor(12, 0.5);
        EXPECT_EQ(Tracker()->IsAppLive().Value(), test.live) << test.own << " " << test.reply;
    }

    Configure(R"("checkLiveVersion": false)");
    Reinstall();
    Boot();
    EXPECT_TRUE(Tracker()->IsAppLive().Value());
    EXPECT_EQ(Calls("GetVersion"), 0);
}

} // namespace
