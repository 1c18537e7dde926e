/*
 * Checks how quest and achievement records are written as JSON and how status, progress and reward
 * are worked out from a record and its config. The config holds the targets and the record holds
 * what the player has done, so the queries take the config as an argument. Tables of cases cover
 * the boundaries, including records that do not fit their config.
 */
#include "QuenvarFramework.Core/SharedData/Achievement.h"
#include "QuenvarFramework.Core/SharedData/Quest.h"
#include "engine/base/Time.h"
#include "engine/reflection/Json.h"
#include "support/app/AppTest.h"

namespace QuenvarFramework {

namespace {

using ProgressRecordsTest = Support::AppTest;
using enum ProgressItemStatus;

TEST_F(ProgressRecordsTest, NewRecordsHaveTheBytesThatTheServerChecks) {
    // Compared as text, so the order of the members counts as well as their values. An
    // achievement's step starts at its startAmount, here 5, and not at 0.
    EXPECT_EQ(ToJson(*FromJson<QuestConfig>(R"({"id":"q"})").CreateQuest()),
              R"({"unlockTimestamp":0,"id":"q","rewardClaimed":false,"progress":0,"completedTimesAmount":0})");
    EXPECT_EQ(ToJson(*FromJson<AchievementConfig>(R"({"id":"a","steps":[{"startAmount":5}]})").CreateAchievement()),
              R"({"steps":[{"rewardClaimed":false,"progress":5}],"currentStep":0,"id":"a"})");
}

TEST_F(ProgressRecordsTest, AQuestsStatusFollowsClaimCooldownAndProgress) {
    Boot();
    const std::int64_t now = Time::UtcNow().UnixSeconds();
    const struct {
        bool repeatable;
        bool claimed;
        std::int64_t unlock;
        int progress;
        // With a target of 3, progress 2 is Active and 3 is Completed. An unlock equal to now
        // still counts as cooldown, while now - 1 is over.
        ProgressItemStatus status;
    } cases[] = {
        {false, false, 0, 2, Active},         {false, false, 0, 3, Completed},     {false, true, now + 9, 0, Rewarded},
        {true, true, now + 9, 0, OnCooldown}, {true, true, 0, 0, Active},          {true, false, now, 3, OnCooldown},
        {true, true, now - 1, 4, Completed},  {true, false, INT64_MIN, 0, Active},
    };
    for (const auto& test : cases) {
        QuestConfig config;
        config.targetAmount = 3;
        config.repeatable = test.repeatable;
        QuestData quest;
        quest.rewardClaimed = test.claimed;
        quest.unlockTimestamp = test.unlock;
        quest.progress = test.progress;
        SCOPED_TRACE(ToJson(quest));
        EXPECT_EQ(quest.GetStatus(config), test.status);
        // GetStatus also changes the record: a repeatable quest loses its claimed mark, even
        // during the cooldown, and a quest that cannot be repeated keeps it.
        EXPECT_EQ(quest.rewardClaimed, test.status == Rewarded);
    }
}

TEST_F(ProgressRecordsTest, AQuestsShareIsUnclampedButAlwaysANumber) {
    EXPECT_EQ(
        FromJson<QuestData>(R"({"progress":3})").GetProgressNormalized(FromJson<QuestConfig>(R"({"targetAmount":2})")),
        1.5F);
    EXPECT_EQ(QuestData().GetProgressNormalized(QuestConfig()), 1);
    EXPECT_THROW(QuestData().GetReward(AchievementConfig()), Error);
}

TEST_F(ProgressRecordsTest, AnAchievementAnswersWhateverTheServerSent) {
    const char* twoSteps =
        R"({"steps":[{"reward":7,"startAmount":5,"targetAmount":15},{"reward":9,"startAmount":20,"targetAmount":20}]})";
    const struct {
        const char* config;
        const char* data;
        ProgressItemStatus status;
        ProgressAmount progress;
        float share;
        // The share is measured from the start: (10 - 5) / (15 - 5) is 0.5, and a progress of 3,
        // below the start, gives 0. When the current step is missing from the config or the
        // record, the amounts come from the last configured step, the share is 1 and the reward 0;
        // the status is Rewarded if the record has that step and Active if not.
        int reward;
    } cases[] = {
        {twoSteps, R"({"steps":[{"progress":10}]})", Active, {10, 15}, 0.5F, 7},
        {twoSteps, R"({"steps":[{"progress":3}]})", Active, {3, 15}, 0, 7},
        {twoSteps, R"({"steps":[{"progress":15,"rewardClaimed":true}]})", Rewarded, {15, 15}, 1, 7},
        {twoSteps, R"({"steps":[{},{"progress":20}],"currentStep":1})", Completed, {20, 20}, 0, 9},
        {twoSteps, R"({"steps":[{},{},{}],"currentStep":2})", Rewarded, {20, 20}, 1, 0},
        {twoSteps, R"({"steps":[{}],"currentStep":1})", Active, {20, 20}, 1, 0},
        {twoSteps, R"({"steps":[{}],"currentStep":-1})", Active, {20, 20}, 1, 0},
        {R"({"steps":[]})", R"({"steps":[{}]})", Rewarded, {0, 0}, 1, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.data);
        const auto config = FromJson<AchievementConfig>(test.config);
        auto data = FromJson<AchievementData>(test.data);
        EXPECT_EQ(data.GetStatus(config), test.status);
        EXPECT_EQ(data.GetProgress(config), test.progress);
        EXPECT_EQ(data.GetProgressNormalized(config), test.share);
        EXPECT_EQ(data.GetReward(config), test.reward);
        // Holds for the config without steps too; only a record made without a config, as below,
        // has no current step.
        EXPECT_TRUE(config.CreateAchievement()->HasCurrentStep());
    }
    EXPECT_THROW(AchievementData().GetCurrentStep(), Error);
}

} // namespace

} // namespace QuenvarFramework
