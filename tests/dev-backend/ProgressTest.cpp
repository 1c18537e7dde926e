/*
 * Checks how the backend stores uploaded progress and pays for quests and achievement steps. A
 * player uploads a whole document, which is handed back as sent, and claims rewards with calls
 * that carry their own progress. The server remembers what it has paid, apart from the upload, so
 * a later upload cannot make a reward claimable again. Claims in turn update the stored document,
 * its total and its checksum. Time moves only when a test changes the fixture's clock.
 */
#include "ServerFixture.h"

namespace DevBackend::Testing {
namespace {

using ProgressTest = ServerFixture;

// The total of 16 and the checksum are deliberately not derived from the entries, which shows that
// an upload is stored without recalculation. The quest is complete but marked as unclaimed.
constexpr const char* Upload = R"({
    "achievements":[{"steps":[{"rewardClaimed":false,"progress":2}],"currentStep":0,"id":"test_achievement"}],
    "quests":[{"unlockTimestamp":0,"id":"test_quest","rewardClaimed":false,"progress":3,"completedTimesAmount":0}],
    "totalProgress":16,"md5":"as sent","bundle":"com.example.game","version":7})";
constexpr const char* CompletedQuest = R"({"data":{"id":"test_quest","progress":3}})";

TEST_F(ProgressTest, KeepsTheLastGoodUploadOfEachPlayer) {
    const Player player = LogIn();
    EXPECT_EQ(player.Run("UploadProgress", Upload).at("code"), 200);
    // Wrong types at four depths: no object at all, a number, an object in place of a list, and a
    // text in place of a number. None of them may replace the good upload, which is read back
    // below.
    for (const char* bad : {"null", "5", R"({"quests":{}})", R"({"quests":[{"id":"a","progress":"3"}]})"})
        EXPECT_TRUE(player.IsRefused("UploadProgress", bad)) << bad;

    EXPECT_EQ(player.Run("GetProgress"), Json(Upload));
    EXPECT_EQ(player.Run("GetProgressSummary"), Json(R"({"totalProgress":16,"md5":"as sent"})"));
    // Another player starts without progress, so uploads are kept per player.
    EXPECT_EQ(LogIn("other").Run("GetProgressSummary").at("totalProgress"), 0);
    // The answer is the server's own live version and not the 7 from the upload.
    EXPECT_EQ(player.Run("GetVersion", R"({"bundleId":"com.example.game"})"), Json(R"({"code":200,"version":"1.0"})"));
}

TEST_F(ProgressTest, PaysAOneTimeQuestOnceWhateverIsUploaded) {
    const Player player = LogIn();
    // One short of the needed 3, an unknown quest, and a request without data.
    for (const char* bad :
         {R"({"data":{"id":"test_quest","progress":2}})", R"({"data":{"id":"x","progress":9}})", "{}"})
        EXPECT_TRUE(player.IsRefused("ClaimQuestReward", bad)) << bad;

    // Works before anything has been uploaded, because the claim brings its own progress. The
    // wallet rises from 100 to 125.
    EXPECT_EQ(player.Run("ClaimQuestReward", CompletedQuest), Json(R"({"code":200,
        "quest":{"unlockTimestamp":0,"id":"test_quest","rewardClaimed":true,"progress":3,"completedTimesAmount":0},
        "wallet":{"pyxaCredits":125,"country":"US"}})"));
    EXPECT_EQ(player.Run("GetProgressSummary").at("totalProgress"), 0) << "nothing has been uploaded yet";

    // The upload says "rewardClaimed":false for the quest just paid. The second claim must be
    // refused all the same.
    player.Run("UploadProgress", Upload);
    EXPECT_TRUE(player.IsRefused("ClaimQuestReward", CompletedQuest));
    EXPECT_EQ(player.Balance(), 125);
}

TEST_F(ProgressTest, PaysARepeatableQuestOncePerCooldown) {
    const Player player = LogIn();
    const char* claim = R"({"data":{"id":"watch_ad","progress":1}})";
    // A repeatable quest is reset as it is paid: progress 0, unclaimed, completed once. It unlocks
    // at 1000000 + 3600 = 1003600, and that very second still counts as locked, so the next claim
    // succeeds at 1003601.
    EXPECT_EQ(player.Run("ClaimQuestReward", claim).at("quest"), Json(R"(
        {"unlockTimestamp":1003600,"id":"watch_ad","rewardClaimed":false,"progress":0,"completedTimesAmount":1})"));
    now += 3600; // the client, too, shows the cooldown through its last second
    EXPECT_TRUE(player.IsRefused("ClaimQuestReward", claim));
    now += 1;
    EXPECT_EQ(player.Run("ClaimQuestReward", claim).at_pointer("/quest/completedTimesAmount"), 2);
    // Two payments of 15 on top of 100; the refused claim in between paid nothing.
    EXPECT_EQ(player.Balance(), 130);
}

TEST_F(ProgressTest, PaysEachReachedStepOnceAndMovesOn) {
    const Player player = LogIn();
    // The current step is sent as 0 throughout, even after steps have been paid. The server has to
    // go by its own record.
    const auto claim = [](const std::string& steps) {
        return R"({"data":{"id":"test_achievement","currentStep":0,"steps":[)" + steps + "]}}";
    };
    EXPECT_TRUE(player.IsRefused("ClaimAchievementReward", claim("")));
    // The first step needs 2. A later step that looks complete does not help while the first one
    // is short.
    EXPECT_TRUE(player.IsRefused("ClaimAchievementReward", claim(R"({"progress":1},{"progress":5})")));

    // The paid step stays in the list, and the next one is opened with the progress reached so
    // far, 2.
    EXPECT_EQ(player.Run("ClaimAchievementReward", claim(R"({"progress":2})")).at("achievement"), Json(R"({
        "steps":[{"rewardClaimed":true,"progress":2},{"rewardClaimed":false,"progress":2}],
        "currentStep":1,"id":"test_achievement"})"));
    // The first step has been paid and the second needs 5, so 4 earns nothing and the whole claim
    // is refused.
    EXPECT_TRUE(player.IsRefused("ClaimAchievementReward", claim(R"({"progress":2},{"progress":4})")));
    EXPECT_EQ(player.Balance(), 110);

    // One claim can pay several steps: here the second and third, for 20 and 50. The fourth entry
    // has no counterpart in the configuration and is ignored, so the current step ends at 3.
    const std::string all = claim(R"({"progress":2},{"progress":5},{"progress":10},{"progress":99})");
    EXPECT_EQ(player.Run("ClaimAchievementReward", all).at_pointer("/achievement/currentStep"), 3);
    EXPECT_TRUE(player.IsRefused("ClaimAchievementReward", all));
    EXPECT_EQ(player.Balance(), 110 + 20 + 50);
}

TEST_F(ProgressTest, StoredProgressFollowsClaimsWithTheClientsTotalAndChecksum) {
    const Player player = LogIn();
    player.Run("UploadProgress", Upload);
    const json::value quest = player.Run("ClaimQuestReward", CompletedQuest).at("quest");
    const json::value achievement =
        player.Run("ClaimAchievementReward", R"({"data":{"id":"test_achievement","steps":[{"progress":2}]}})")
            .at("achievement");

    const json::value stored = player.Run("GetProgress");
    // array(1, quest) means one element with that value. The claimed entry must have replaced the
    // uploaded one and not been added beside it.
    EXPECT_EQ(stored.at("quests"), json::array(1, quest));
    EXPECT_EQ(stored.at("achievements"), json::array(1, achievement));
    // After the claims the uploaded 16 and "as sent" no longer describe the document, so both have
    // been calculated anew.
    EXPECT_EQ(player.Run("GetProgressSummary"), Json(R"({"totalProgress":20,"md5":"oNPn7LkTuvR0ogDQJnk3DQ=="})"));
}

} // namespace
} // namespace DevBackend::Testing
