/*
 * Covers everything that changes a player's wallet: spending, betting, instant lotteries, the
 * raffle and offers. Each test logs in, sets the clock and the dice through the fixture and runs
 * scripts whose replies contain the new state. Refused calls must leave wallet and records as they
 * were, which later balances confirm. Because server and test share the clock and dice, both must
 * be set before the call they are meant for.
 */
#include "ServerFixture.h"

namespace DevBackend::Testing {
namespace {

using RewardsTest = ServerFixture;

TEST_F(RewardsTest, SpendsAndBetsOnlyFromOneToTheBalance) {
    const Player player = LogIn();
    // The starting balance is 100, so 101 is the first amount too high. 2147483648 is one more
    // than a 32-bit integer holds, and the last entries are no usable numbers at all.
    for (const std::string amount : {"0", "-5", "101", "1.5", "2147483648", "-2147483648", "1e300", "null", "[1]"}) {
        // SpendKeplets takes a JSON text that itself contains JSON, hence the escaped quotes,
        // whereas the slot machine takes a plain object.
        EXPECT_TRUE(player.IsRefused("SpendKeplets", R"("{\"amount\":)" + amount + "}\"")) << amount;
        EXPECT_TRUE(player.IsRefused("RollSlotMachine", R"({"bet":)" + amount + "}")) << amount;
    }
    EXPECT_TRUE(player.IsRefused("SpendKeplets", R"("no JSON")"));
    // The upper limit is inclusive: the whole balance may be spent, down to 0.
    EXPECT_EQ(player.Run("SpendKeplets", R"("{\"amount\":100}")"),
              Json(R"({"code":200,"wallet":{"pyxaCredits":0,"country":"US"}})"));
    EXPECT_EQ(LogIn("other").Balance(), 100);
}

TEST_F(RewardsTest, ARewardThatWouldOverflowTheWalletChangesNothing) {
    // 2147483640 + 7 is exactly 2147483647, the largest 32-bit value. The offer wall reward still
    // fits, while the quest's 25 does not.
    Configure("settings.json", R"({"titleId":"DEMO","liveVersion":"1","country":"US","startingBalance":2147483640,
                                   "offerWallActionReward":7})");
    const Player player = LogIn();
    const char* claim = R"({"data":{"id":"test_quest","progress":3}})";
    EXPECT_TRUE(player.IsRefused("ClaimQuestReward", claim));
    EXPECT_TRUE(player.IsRefused("RollSlotMachine", R"({"bet":2000000000})"));
    EXPECT_EQ(player.Run("CompleteOfferWallAction"), Json(R"({"code":200,"reward":7})"));
    EXPECT_EQ(player.Balance(), 2147483647);

    // Leaves 2147483622, to which the quest's 25 can just be added. The claim succeeds only if the
    // earlier refusal did not mark the quest as paid.
    player.Run("SpendKeplets", R"("{\"amount\":25}")");
    EXPECT_FALSE(player.IsRefused("ClaimQuestReward", claim)) << "the refused claim must not be in the ledger";
}

TEST_F(RewardsTest, SlotMachineDrawsItsMultiplierByChance) {
    const Player player = LogIn();
    // Most rolls sit on the edges of the ranges: 19 is the last to give 10 and 20 the first to
    // give 2; 649 still pays a half and 650 nothing. Fractions are cut off, so 5 × 1.5 pays 7 and
    // 5 × 0.5 pays 2.
    const struct {
        int roll;
        double multiplier;
        int reward;
    } cases[] = {{19, 10, 50}, {20, 2, 10}, {150, 1.5, 7}, {649, 0.5, 2}, {650, 0, 0}};
    for (const auto& c : cases) {
        roll = c.roll;
        // Read anew for each case, because the previous one has changed it: the wallet goes from
        // 100 to 145, then 150, 152, 149 and 144.
        const auto before = player.Balance();
        const json::value reply = player.Run("RollSlotMachine", R"({"bet":5})");
        EXPECT_EQ(reply.at("multiplier").to_number<double>(), c.multiplier);
        EXPECT_EQ(reply.at("reward"), c.reward);
        EXPECT_EQ(reply.at_pointer("/wallet/pyxaCredits"), before - 5 + c.reward);
    }
}

TEST_F(RewardsTest, TheLastAttemptStartsACooldownWhoseEndGivesAllBack) {
    const Player player = LogIn();
    const char* wheel = R"("fortune_wheel")";
    // 79 is the last roll that wins 100, and 80 already falls to the prize of 10.
    roll = 79;
    EXPECT_EQ(player.Run("EnrollInstantLottery", wheel), Json(R"({"code":200,"reward":100,
        "state":{"attemptsMade":1,"unlockTimestamp":0,"id":"fortune_wheel","conditionCounter":0},
        "affectedLotteries":[],"wallet":{"pyxaCredits":200,"country":"US"}})"));
    roll = 80;
    EXPECT_EQ(player.Run("EnrollInstantLottery", wheel).at("reward"), 10);
    // The third attempt is the last and sets the unlock time to 120 seconds from now.
    EXPECT_EQ(player.Run("EnrollInstantLottery", wheel).at_pointer("/state/unlockTimestamp"), Start + 120);

    // At 119 seconds the three attempts still count. At 120 they are back to 0, so here, unlike
    // with the repeatable quest, the unlock second itself is already open.
    now += 119;
    EXPECT_TRUE(player.IsRefused("EnrollInstantLottery", wheel));
    EXPECT_EQ(player.Run("GetInstantLotteries").at_pointer("/instantLotteries/0/attemptsMade"), 3);
    now += 1;
    EXPECT_EQ(player.Run("GetInstantLotteries").at_pointer("/instantLotteries/0/attemptsMade"), 0);
    EXPECT_EQ(player.Run("EnrollInstantLottery", wheel).at_pointer("/state/attemptsMade"), 1);

    EXPECT_TRUE(player.IsRefused("EnrollInstantLottery", R"("nothing")"));
    // The argument must be the id as a plain text; an object holding the same id is refused.
    EXPECT_TRUE(player.IsRefused("EnrollInstantLottery", R"({"id":"fortune_wheel"})"));
}

TEST_F(RewardsTest, OnlyRewardedAdsUnlockALottery) {
    const Player player = LogIn();
    for (const char* report :
         {"ReportRewardedAd", "ReportInterstitialAd", "ReportInstallReferrer", "ReportRewardedAdRequest"})
        EXPECT_EQ(player.Run(report, R"({"buildNumber":1})").at("code"), 200);
    EXPECT_TRUE(player.IsRefused("ReportRewardedAd", R"({"placement":5})"));
    // Four kinds of report were accepted and one malformed report was refused, yet the counter is
    // 1: only the well-formed rewarded ad counts. The lottery needs 2, which the next report
    // supplies.
    EXPECT_EQ(player.Run("GetInstantLotteries").at_pointer("/instantLotteries/1/conditionCounter"), 1);
    EXPECT_TRUE(player.IsRefused("EnrollInstantLottery", R"("test")"));

    player.Run("ReportRewardedAd", R"({"placement":"shop"})");
    EXPECT_FALSE(player.IsRefused("EnrollInstantLottery", R"("test")"));
}

TEST_F(RewardsTest, RaffleChecksItsTickets) {
    const Player player = LogIn();
    // A ticket has four whole numbers from 1 to 20. The list tries three and five numbers, both
    // sides of the range, 3 beside 3.0, and values that are no list.
    for (const std::string bad :
         {"[1,2,3]", "[1,2,3,4,5]", "[0,1,2,3]", "[1,2,3,21]", "[1,2,3,3.0]", "null", "\"1234\""})
        EXPECT_TRUE(player.IsRefused("RegisterDailyLottery", R"({"numbers":)" + bad + "}")) << bad;
    // Five tickets are taken and the sixth is refused. The same numbers may be used on several
    // tickets.
    for (int ticket = 1; ticket <= 6; ++ticket)
        EXPECT_EQ(player.IsRefused("RegisterDailyLottery", R"({"id":0,"numbers":[1,2,3,20]})"), ticket == 6);
}

TEST_F(RewardsTest, RaffleIsDrawnOnceForAllAndPaidOnce) {
    const Player first = LogIn("first"), second = LogIn("second");
    const char* ticket = R"({"id":0,"numbers":[1,2,19,20]})";
    EXPECT_EQ(first.Run("RegisterDailyLottery", ticket).at("data"), Json(R"({"nextRaffleId":1,
        "tickets":[{"id":1,"numbers":[1,2,19,20]}],"raffleHistory":[],"nextRaffleTimestamp":1000180,
        "rewardIsReady":false,"now":1000000})"));
    second.Run("RegisterDailyLottery", R"({"numbers":[17,18,19,20]})");
    // One second before the raffle at 180 there is nothing to claim yet.
    now += 179;
    EXPECT_TRUE(first.IsRefused("ClaimDailyLotteryReward"));

    now += 1;
    // This first look after the end happens while the roll is still 0, which draws the lowest
    // numbers, 1 to 4. The result must be kept from here on.
    const json::value waiting = first.Run("GetDailyLotteryData");
    EXPECT_EQ(waiting.at("rewardIsReady"), true);
    EXPECT_EQ(waiting.at("nextRaffleTimestamp"), Start + 180) << "a client claims only a raffle that has ended";
    // No new tickets are taken while the ended raffle waits to be claimed.
    EXPECT_TRUE(first.IsRefused("RegisterDailyLottery", ticket));

    roll = 999; // a second draw would favour the second player
    now += 1000;
    const json::value claim = first.Run("ClaimDailyLotteryReward");
    // With the roll now at 999, a new draw would give high numbers. The old 1 to 4 match two
    // numbers of the first ticket, for 25, and none of the second player's.
    EXPECT_EQ(claim.at("raffle"), Json(R"({"id":1,"numbers":[1,2,3,4],"timestamp":1000180})"));
    EXPECT_EQ(claim.at("ticketResults"),
              Json(R"([{"ticket":{"id":1,"numbers":[1,2,19,20]},"numbersGuessed":2,"reward":25}])"));
    EXPECT_EQ(claim.at_pointer("/data/raffleHistory/0/raffle"), claim.at("raffle"));
    // The clock stands at 1180 seconds after the start. Missed raffles are passed over: 6 × 180 =
    // 1080 is over, so the next is at 7 × 180 = 1260.
    EXPECT_EQ(claim.at_pointer("/data/nextRaffleTimestamp"), Start + 7 * 180);
    EXPECT_TRUE(first.IsRefused("ClaimDailyLotteryReward"));
    EXPECT_EQ(first.Balance(), 125);
    // A ticket without a hit can be claimed as well; it is answered with 0 and not refused.
    EXPECT_EQ(second.Run("ClaimDailyLotteryReward").at("totalReward"), 0);
}

TEST_F(RewardsTest, RaffleHistoryKeepsTheLatest) {
    Configure("title-data/LotteryConfig.json", R"({"dailyLottery":{"historySize":2,"cooldownHours":2}})");
    const Player player = LogIn();
    for (int raffle = 1; raffle <= 3; ++raffle) {
        // 55 is valid here because the replaced configuration no longer limits the numbers to 20.
        player.Run("RegisterDailyLottery", R"({"numbers":[1,2,3,55]})");
        // The configured cooldown of 2 hours is 7200 seconds, so each raffle has ended when it is
        // claimed.
        now += 7200;
        player.Run("ClaimDailyLotteryReward");
    }
    const json::array history = player.Run("GetDailyLotteryData").at("raffleHistory").as_array();
    ASSERT_EQ(history.size(), 2u);
    // Entries run from old to new. Of three raffles the first was dropped and the third stands
    // last.
    EXPECT_EQ(history.back().at("id"), 3);
}

TEST_F(RewardsTest, AnOfferCompletesWithTimeAndPaysOnce) {
    const Player player = LogIn();
    const char* offer = R"({"offerId":"moss_garden","titleId":"MOSS"})";
    // The id alone is not enough; the title must belong to the same offer.
    EXPECT_TRUE(player.IsRefused("AcceptOffer", R"({"offerId":"moss_garden","titleId":"COMET"})"));
    EXPECT_TRUE(player.IsRefused("ClaimOfferReward", offer));
    EXPECT_EQ(player.Run("AcceptOffer", offer).at("offer"), Json(R"({"id":"moss_garden","titleId":"MOSS",
        "completed":false,"claimed":false,"startTimestamp":1000000,"deleted":false})"));
    // The offer needs 20 seconds from its acceptance. Nothing reports the completion; it follows
    // from the clock alone.
    now += 19;
    EXPECT_TRUE(player.IsRefused("ClaimOfferReward", offer));
    now += 1;
    EXPECT_EQ(player.Run("GetOfferWalls").at_pointer("/offers/0/data/completed"), true);
    EXPECT_EQ(player.Run("ClaimOfferReward", offer).at_pointer("/offer/claimed"), true);
    EXPECT_TRUE(player.IsRefused("ClaimOfferReward", offer));

    EXPECT_EQ(player.Run("DeleteOffer", offer).at_pointer("/offer/deleted"), true);
    // Deleting does not reset an offer, or its reward of 120 could be earned again.
    EXPECT_TRUE(player.IsRefused("AcceptOffer", offer));
    EXPECT_EQ(player.Balance(), 220);
}

TEST_F(RewardsTest, AnOfferSlowerThanItsLimitNeverCompletes) {
    Configure("offers.json",
              R"([{"id":"a","titleId":"A","title":"A","reward":5,"hoursLimit":1,"completesAfterSeconds":3601}])");
    const Player player = LogIn();
    player.Run("AcceptOffer", R"({"offerId":"a","titleId":"A"})");
    now += 9999;
    EXPECT_TRUE(player.IsRefused("ClaimOfferReward", R"({"offerId":"a","titleId":"A"})"));
}

} // namespace
} // namespace DevBackend::Testing
