/*
 * Runs the backend client against the development backend and checks accounts, social links,
 * display names, stored data, leaderboards and scripts. Call returns a result and throws on an
 * error, while ErrorOf turns the expected error into its name. Calls act for whoever logged in
 * last, so the LogIn calls between the steps change the player, and their order matters.
 */
#include "ClientFixture.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::StartsWith;

using BackendCallsTest = ClientFixture;

// Writes a row as "position:value", so that a whole board can be compared at once. Positions count
// from 0.
std::vector<std::string> Ranks(const LeaderboardResult& board) {
    std::vector<std::string> ranks;
    for (const LeaderboardRow& row : board.leaderboard)
        ranks.push_back(std::to_string(row.position) + ":" + std::to_string(row.statValue));
    return ranks;
}

TEST_F(BackendCallsTest, ALoginCreatesItsAccountOnceAndLinkedIdsReachIt) {
    // This request does not ask for an account to be created, unlike LogIn, which does and so
    // succeeds right after.
    EXPECT_EQ(ErrorOf(LoginWithCustomIdRequest{"DEMO", "device"}), "AccountNotFound");
    const LoginResult first = LogIn();
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_EQ(first.infoResultPayload.value().playerProfile.value().playerId, first.playFabId);
    EXPECT_FALSE(first.infoResultPayload->accountInfo.value().facebookInfo);

    const LinkAndroidDeviceIdRequest phone{"phone", "model", "system"};
    const LinkIosDeviceIdRequest tablet{"tablet", "model", "system"};
    Call(LinkCustomIdRequest{"second id"});
    Call(phone);
    // Linking a device again to the player who already has it is accepted.
    Call(phone);
    Call(tablet);
    const LoginResult again = LogIn("second id");
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playFabId, first.playFabId);

    // This creates and logs in a second player, which is why the links below collide with those of
    // the first.
    EXPECT_NE(LogIn("phone").playFabId, first.playFabId) << "a device id is no custom id";
    EXPECT_EQ(ErrorOf(LinkCustomIdRequest{"device"}), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(ErrorOf(phone), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(ErrorOf(tablet), "LinkedAccountAlreadyClaimed");
}

TEST_F(BackendCallsTest, ASocialAccountLeadsToOnePlayerWhileItIsLinked) {
    // Leaves account creation off, so it succeeds only while some player is linked to Ada.
    const LoginWithFacebookRequest asAda{"DEMO", "test-token-ada", {true, true}};
    const std::string owner = LogIn().playFabId;
    EXPECT_EQ(ErrorOf(asAda), "AccountNotFound");
    EXPECT_EQ(ErrorOf(LinkFacebookAccountRequest{"forged"}), "InvalidFacebookToken");
    Call(LinkFacebookAccountRequest{"test-token-ada"});
    // A player holds one social account at a time; a second one is refused, not swapped in.
    EXPECT_EQ(ErrorOf(LinkFacebookAccountRequest{"test-token-ben"}), "AccountAlreadyLinked");

    LogIn("other");
    EXPECT_EQ(ErrorOf(LinkFacebookAccountRequest{"test-token-ada"}), "LinkedAccountAlreadyClaimed");
    EXPECT_EQ(ErrorOf(UnlinkFacebookAccountRequest{}), "AccountNotLinked");

    // Besides reading the profile, this logs the owner back in, so the unlinking below acts on the
    // account that has the link.
    const InfoResultPayload info = Call(asAda).infoResultPayload.value();
    EXPECT_EQ(info.accountInfo.value().playFabId, owner);
    EXPECT_EQ(info.accountInfo->facebookInfo.value().facebookId, "ada");
    EXPECT_EQ(info.accountInfo->facebookInfo->fullName, "Ada Marsh");
    EXPECT_THAT(info.playerProfile.value().avatarUrl, StartsWith("http://127.0.0.1:"));

    Call(UnlinkFacebookAccountRequest{});
    EXPECT_EQ(ErrorOf(asAda), "AccountNotFound");
}

TEST_F(BackendCallsTest, DisplayNamesAreMeasuredInCharacters) {
    const std::string id = LogIn().playFabId;
    // The first has 2 characters but 4 bytes and is too short; the second, with 26, is too long.
    for (const std::string& bad : {std::string("Яя"), std::string(26, 'a')})
        EXPECT_EQ(ErrorOf(UpdateUserTitleDisplayNameRequest{bad}), "InvalidParams") << bad;
    // 22 characters but 31 bytes, so a limit applied to bytes would refuse it. The quotes and the
    // SQL-like ending must come back as plain text.
    const std::string name = "Екатерина \"'); DROP --";
    EXPECT_EQ(Call(UpdateUserTitleDisplayNameRequest{name}).displayName, name);

    LogIn("other");
    EXPECT_EQ(Call(GetPlayerProfileRequest{id}).playerProfile.displayName, name);
    EXPECT_EQ(ErrorOf(GetPlayerProfileRequest{"nobody"}), "AccountNotFound");
}

TEST_F(BackendCallsTest, DataComesBackAsWrittenAndOnlyToItsOwner) {
    LogIn();
    // The length is given because the text contains a zero byte, where a plain literal would be
    // cut off. The é takes two of the 12 bytes.
    const std::string save("{\"a\":\"\n\0é\"}", 12);
    Call(UpdateUserDataRequest{{{"save", "old"}, {"other", "x"}}});
    // The second write raises the version to 2 and replaces the old value. Below, the missing key
    // is left out of the answer rather than returned empty.
    EXPECT_EQ(Call(UpdateUserDataRequest{{{"save", save}}, "Public"}).dataVersion, 2);
    const GetUserDataResult read = Call(GetUserDataRequest{{"save", "missing"}});
    ASSERT_THAT(read.data, ElementsAre(Key("save")));
    EXPECT_EQ(read.data.at("save").value, save);

    LogIn("other");
    EXPECT_TRUE(Call(GetUserDataRequest{{"save"}}).data.empty());
    const GetTitleDataResult title = Call(GetTitleDataRequest{{"LotteryConfig", "missing"}});
    ASSERT_THAT(title.data, ElementsAre(Key("LotteryConfig")));
    EXPECT_THAT(title.data.at("LotteryConfig"), HasSubstr("fortune_wheel"));
}

TEST_F(BackendCallsTest, LeaderboardsRankEverybodyFriendsAndNeighbours) {
    const std::string id = LogIn().playFabId;
    const auto post = [this](int score) { Call(UpdatePlayerStatisticsRequest{{{"score", score}}}); };
    const auto around = [this](int count) { return Call(GetLeaderboardAroundPlayerRequest{"score", count}); };
    // A player without a score has no place, so there is nothing around them.
    EXPECT_TRUE(around(1).leaderboard.empty());
    EXPECT_EQ(Call(GetLeaderboardRequest{"score", 0, 100}).leaderboard.size(), 100u);

    post(2000);
    // At the top of the board the three rows shift down instead of being cut to two.
    EXPECT_THAT(Ranks(around(3)), ElementsAre("0:2000", "1:995", "2:985"));
    // The latest score counts, not the best: 1 replaces 2000 and drops the player to the last
    // place, where the rows shift up.
    post(1);
    EXPECT_THAT(Ranks(around(3)), ElementsAre("98:15", "99:5", "100:1"));
    post(900);
    EXPECT_THAT(Ranks(around(3)), ElementsAre("9:905", "10:900", "11:895"));
    EXPECT_EQ(around(1).leaderboard.at(0).profile.value().playerId, id);
    // Starts at position 10 and takes 2 rows.
    EXPECT_THAT(Ranks(Call(GetLeaderboardRequest{"score", 10, 2})), ElementsAre("10:900", "11:895"));

    const GetFriendLeaderboardRequest friends{.statisticName = "score", .includeFacebookFriends = true};
    // Without a linked account the board of friends holds only the player; linking Ada adds four
    // more rows, ranked anew from 0.
    EXPECT_THAT(Ranks(Call(friends)), ElementsAre("0:900"));
    Call(LinkFacebookAccountRequest{"test-token-ada"});
    EXPECT_THAT(Ranks(Call(friends)), ElementsAre("0:965", "1:900", "2:825", "3:575", "4:235"));
    EXPECT_EQ(Call(friends).leaderboard.at(0).displayName, "Cleo Lind");
}

TEST_F(BackendCallsTest, ScriptsTakeNothingARecordOrAText) {
    LogIn();
    const auto run = [this](const char* script, const std::string& argument) {
        return Call(ExecuteCloudScriptRequest{script, {argument}});
    };
    EXPECT_EQ(run("GetWallet", "").functionResult.text, R"({"pyxaCredits":100,"country":"US"})");
    // Here the record is wrapped once more as a JSON string, and the script must still find the
    // amount: 100 less 30 leaves 70.
    EXPECT_THAT(run("SpendKeplets", Engine::ToJson(std::string(R"({"amount":30})"))).functionResult.text,
                HasSubstr(R"("pyxaCredits":70)"));
    // One more than the 70 that are left, this time passed as a plain record.
    EXPECT_THAT(run("RollSlotMachine", R"({"bet":71})").functionResult.text, HasSubstr("Not enough Keplets"));

    // An unknown script is no failed call: Call would have thrown. The error comes inside the
    // result, next to an empty function result.
    const ExecuteCloudScriptResult missing = run("Nothing", "");
    EXPECT_EQ(missing.error.value().error, "CloudScriptNotFound");
    EXPECT_EQ(missing.functionResult.text, "");
}

} // namespace
} // namespace Platform
