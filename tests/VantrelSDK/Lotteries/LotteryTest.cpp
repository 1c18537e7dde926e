/*
 * Checks the lotteries below their windows: loading, the daily raffle, instant lotteries and the
 * slot machine. Lottery::Init starts the SDK and loads the data, and until it resolves the
 * handlers cannot be reached. Requests go to a fake backend that keeps its own rules, with
 * nextRandom fixing a draw and Answer replacing the reply of one script. A new player holds 100,
 * which the expected balances build on. Time moves only as the tests step it, and the handlers
 * follow the server's clock.
 */
#include "VantrelSDK/Lotteries/Lottery.h"

#include "engine/base/Time.h"
#include "support/sdk/SdkTest.h"

#include <gmock/gmock.h>

namespace VantrelSDK {
namespace {

using Support::FakeHttp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum DailyLotteryState;
using enum LotteryResultType;

class LotteryTest : public Support::SdkTest {
protected:
    // Lottery::Init brings the SDK up by itself, so a test calls neither Vantrel::Init nor
    // StartSdk.
    void Start() {
        GiveConsent();
        ASSERT_TRUE(Resolves(Lottery::Init()));
    }

    void Answer(const std::string& script, const std::string& json) {
        // The script stays in force until it is replaced, and replacing it drops the one before.
        http->script = FakeHttp::When(script, FakeHttp::ScriptResult(json));
    }

    static int Balance() { return Vantrel::Keplets().Value(); }
    static DailyLotteryHandler& Daily() { return Lottery::Daily(); }
    static InstantLotteryHandler& Instant() { return Lottery::Instant(); }
};

TEST_F(LotteryTest, InitStartsTheSdkAndIsReadyOnlyWithTheRaffleData) {
    GiveConsent();
    http->script = FakeHttp::When("GetDailyLotteryData", FakeHttp::Delay(2));
    const IPromise<> init = Lottery::Init();
    EXPECT_FALSE(Lottery::Config());

    ASSERT_TRUE(StepUntil([&] { return http->Count("GetDailyLotteryData") == 1; }));
    // Calls made during and after the load share one promise, which is why the data is requested
    // only once.
    EXPECT_EQ(Lottery::Init().Id(), init.Id());
    EXPECT_FALSE(Lottery::Initialized());
    // The handler cannot be had before the load is complete, although the SDK itself is already
    // up.
    EXPECT_THAT(&Lottery::Instant,
                ThrowsMessage<Error>("Lottery is not initialized. Call Lottery.Init().Done(() => {}) first!"));

    ASSERT_TRUE(Resolves(init));
    EXPECT_EQ(Lottery::Init().Id(), init.Id());
    EXPECT_EQ(http->Count("GetInstantLotteries"), 1);
    EXPECT_EQ(Instant().GetLotteries().size(), 3);
    EXPECT_EQ(Daily().GetConfig().totalNumbersAmount, 20);
    EXPECT_EQ(Lottery::SlotMachine().GetConfig().slots.at(2).multiplier, 1.5F);
}

TEST_F(LotteryTest, AFailedLoadIsRetriedByTheNextInit) {
    GiveConsent();
    http->script = FakeHttp::When("GetDailyLotteryData", FakeHttp::Refuse());
    const IPromise<> first = Lottery::Init();
    IPromise<> second;
    first.Catch([&](const ErrorPtr&) {
        http->script = {};
        // Init is called from inside the failure handler, so the failed promise must be forgotten
        // before its handlers run. Otherwise this call would get the same rejection back.
        second = Lottery::Init();
    });
    EXPECT_EQ(Rejection(first), "NoInternet");
    EXPECT_FALSE(Lottery::Initialized());
    ASSERT_TRUE(Resolves(second));
    // The retry loads everything again, including the list that had arrived the first time.
    EXPECT_EQ(http->Count("GetInstantLotteries"), 2);
    EXPECT_EQ(Daily().State(), AcceptingTickets);
}

TEST_F(LotteryTest, AFailedBootRejectsEveryInit) {
    WriteAsset("Configs/BootConfig.json", R"({"$type": "BootConfig", "modulesManifest": {"Path": "Nowhere"}})");
    EXPECT_EQ(Rejection(Lottery::Init()), "Setup is invalid.");
    // The second Init comes a frame later, so the rejection has to be repeated and not just handed
    // to those already waiting.
    Step();
    EXPECT_EQ(Rejection(Lottery::Init()), "Setup is invalid.");
    log.TakeErrors();
}

TEST_F(LotteryTest, ARestartOfTheApplicationEndsNeitherTheLoadNorTheGames) {
    GiveConsent();
    http->script = FakeHttp::When("GetDailyLotteryData", FakeHttp::Delay(2));
    const IPromise<> init = Lottery::Init();
    ASSERT_TRUE(StepUntil([&] { return http->Count("GetDailyLotteryData") == 1; }));
    // Restarts while the raffle data is on its way. The promise from before the restart must still
    // resolve.
    ASSERT_TRUE(Resolves(Core()->Boot()->Restart()));
    ASSERT_TRUE(Resolves(init));

    ASSERT_TRUE(Resolves(Core()->Boot()->Restart()));
    backend.nextRandom = 0;
    // After another restart the handlers are used without a new Init, and the prize of 30 must
    // reach the balance of the running application.
    EXPECT_EQ(Await(Instant().Enroll("test3")), (LotteryResult{Success, 30}));
    EXPECT_EQ(Balance(), 130);
}

TEST_F(LotteryTest, ExtremeNumbersFromTheServerDoNotOverflow) {
    Answer("GetDailyLotteryData", R"({"now": 9223372036854775807, "nextRaffleTimestamp": 9223372036854775807})");
    Start();
    // Two more seconds on top of the largest 64-bit number would wrap round, so the clock has to
    // stop at the maximum.
    StepFor(2);
    EXPECT_EQ(Daily().Now(), INT64_MAX);
    EXPECT_EQ(Daily().State(), AcceptingTickets);
    Instant().UpdateLottery({.attemptsMade = INT32_MIN, .id = "test3"});
    // The limit is 5, and 5 minus the smallest 32-bit number does not fit an int, so the result is
    // capped at the largest one.
    EXPECT_EQ(Instant().GetLotteryAttemptsLeft("test3"), INT32_MAX);
}

TEST_F(LotteryTest, WithoutTheRemoteConfigurationTheDefaultsApply) {
    http->script = FakeHttp::When("\"LotteryConfig\"", FakeHttp::Answer(200, R"({"code":200,"data":{"Data":{}}})"));
    Start();
    // Compares the whole text, so a new field, a changed default or another order of fields shows
    // up here.
    EXPECT_EQ(ToJson(*Lottery::Config()),
              R"({"instantLotteries":[],"dailyLottery":{"rewardsPerGuessedNumber":[],"maximumTicketsPerRaffle":5,)"
              R"("numbersToPickAmount":4,"totalNumbersAmount":55,"historySize":30,"cooldownHours":24},)"
              R"("slotMachine":{"slots":[]},"showWithdrawButton":false,"testMode":false,)"
              R"("resetCounterOnDaySkip":false,"dayInSeconds":5184000})");
    EXPECT_EQ(Instant().IsLocked("test"), LotteryLock());
    EXPECT_EQ(Instant().GetLotteryAttemptsLeft("test"), 0);
    // Two queries for an unknown id answer with empty values and leave one error between them.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("InstantLotteryConfig with id 'test' not found!"));
}

TEST_F(LotteryTest, TicketsAreRegisteredDrawnAndPaid) {
    Start();
    int updates = 0;
    Daily().OnDataUdpated().Subscribe([&] { ++updates; });
    // Held by reference through the whole test: the handler must fill and empty this same vector
    // and not put another in its place.
    const std::vector<Ticket>& tickets = Daily().GetCurrentTickets();
    EXPECT_FALSE(Daily().GetLastRaffle());

    ASSERT_TRUE(Resolves(Daily().RegisterTicket({1, 2, 3, 9})));
    EXPECT_THAT(http->LastBody("RegisterDailyLottery"), HasSubstr(R"({"id":0,"numbers":[1,2,3,9]})"));
    EXPECT_EQ(Daily().State(), AcceptingTickets);
    EXPECT_EQ(Daily().GetAvaialbleTicketAmountLeft(), 4);
    // With the first ticket these make five, the most a raffle takes, and the state moves on. None
    // of their numbers is drawn later.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(Resolves(Daily().RegisterTicket({11, 12, 13, 14 + i})));
    EXPECT_EQ(Daily().State(), WaitingForRaffleResults);

    EXPECT_EQ(Rejection(Daily().RegisterTicket({5, 6, 7, 8})), "No tickets are left for this raffle");
    EXPECT_EQ(Rejection(Daily().ClaimReward()), "No raffle is waiting to be claimed");
    EXPECT_TRUE(Resolves(Daily().FetchLotteryData()));
    // Before the raffle is due a fetch resolves without asking the server, so the count stays at
    // the one request of the start.
    EXPECT_EQ(http->Count("GetDailyLotteryData"), 1);
    EXPECT_EQ(tickets.size(), 5);

    backend.nextRandom = 0;
    // Worked out before time moves on, as the result must carry the planned time of the raffle and
    // not the time of the claim.
    const std::int64_t raffleTime = Daily().Now() + Daily().GetTimeTillNextRaffle().WholeSeconds();
    StepFor(183, 1);
    EXPECT_LT(Daily().GetTimeTillNextRaffle(), Duration());
    // Passing the raffle time is not enough: the state changes when the results have been fetched.
    EXPECT_EQ(Daily().State(), WaitingForRaffleResults);
    ASSERT_TRUE(Resolves(Daily().FetchLotteryData()));
    EXPECT_EQ(Daily().State(), ReadyToClaimReward);
    // Five updates for five registered tickets, and the claim below makes the sixth.
    EXPECT_EQ(updates, 5);

    const DailyRaffleResult result = Await(Daily().ClaimReward());
    EXPECT_THAT(result.ActualNumbers, ElementsAre(1, 2, 3, 4));
    // The ticket 1, 2, 3, 9 shares three numbers with the draw of 1, 2, 3, 4, which pays 200 on
    // top of 100.
    EXPECT_EQ(result.PlayerTickets.at(0).numbersGuessed, 3);
    EXPECT_EQ(result.TotalReward, 200);
    EXPECT_EQ(result.UnixTimestamp, raffleTime);
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(updates, 6);
    EXPECT_TRUE(tickets.empty());
    EXPECT_EQ(Daily().GetLastRaffle().value().ticketResults.at(0).reward, 200);

    backend.Stop();
    EXPECT_EQ(Rejection(Daily().RegisterTicket({1, 2, 3, 4})), "NoInternet");
}

TEST_F(LotteryTest, TheClockIsTheServersAndStateMovesAnEmptyRaffleOn) {
    // The next raffle lies 172800 seconds, exactly two days, before the server's now.
    Answer("GetDailyLotteryData", R"({"now": 1000000, "nextRaffleTimestamp": 827200})");
    Start();
    // The lottery's clock must run on when the game's time stands still.
    Time::SetScale(0);
    StepFor(5.9);
    // 5.9 seconds count as five whole ones, and cooldowns use the same clock: an unlock time of
    // 1000005 is reached, 1000006 is one second off.
    EXPECT_EQ(Daily().Now(), 1'000'005);
    EXPECT_EQ(InstantLotteryState{.unlockTimestamp = 1'000'005}.GetCooldown(), Duration());
    EXPECT_EQ(InstantLotteryState{.unlockTimestamp = 1'000'006}.GetCooldown(), Duration::FromSeconds(1));

    // Each call of State moves an overdue raffle without tickets on by one day of 86400 seconds:
    // -172805 becomes -86405, then -5, then 86395. That one is in the future, so the last round
    // leaves it alone. State has to be asked before the time left.
    for (const int secondsLeft : {-86'405, -5, 86'395, 86'395}) {
        EXPECT_EQ(Daily().State(), AcceptingTickets);
        EXPECT_EQ(Daily().GetTimeTillNextRaffle().WholeSeconds(), secondsLeft);
    }
}

TEST_F(LotteryTest, ASuccessWithoutWalletOrDataKeepsWhatIsHeld) {
    Start();
    ASSERT_TRUE(Resolves(Daily().RegisterTicket({1, 2, 3, 4})));
    const std::int64_t now = Daily().Now();
    // Matches every cloud script call, so all the operations below get this reply without wallet,
    // tickets, lotteries or time.
    Answer("ExecuteCloudScript", R"({"code": 200, "reward": 7, "totalReward": 7})");

    EXPECT_TRUE(Resolves(Daily().RegisterTicket({5, 6, 7, 8})));
    EXPECT_EQ(Await(Daily().ClaimReward()).TotalReward, 7);
    EXPECT_EQ(Await(Instant().Enroll("test3")), (LotteryResult{Success, 7}));
    EXPECT_EQ(Await(Instant().FetchLotteries()).size(), 3);
    EXPECT_EQ(Await(Lottery::SlotMachine().Spin(1)).reward, 7);

    EXPECT_EQ(Balance(), 100);
    // The second registration succeeds, but its reply holds no ticket list, so the one ticket
    // known before remains.
    EXPECT_EQ(Daily().GetCurrentTickets().size(), 1);
    // A missing time must not set the clock to zero. One second of tolerance covers a tick during
    // the calls.
    EXPECT_LE(std::abs(Daily().Now() - now), 1);
}

TEST_F(LotteryTest, AnInstantLotteryUnlocksPaysAndCoolsDown) {
    std::vector<int> attempts;
    // The event is static, so it can be subscribed to before the handlers exist.
    InstantLotteryHandler::OnInstantLotteryChanged().Subscribe(
        [&](const InstantLotteryState& state) { attempts.push_back(state.attemptsMade); });
    Start();
    EXPECT_EQ(Instant().IsLocked("test3"), (LotteryLock{false, 1, 1}));
    EXPECT_EQ(Await(Instant().Enroll("test")), (LotteryResult{InvalidRequest, 0}));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Enroll Instant Lottery with id 'test': The lottery is locked"));

    // The lock reads as locked, progress, goal. Each reported ad adds one on the server, and it
    // shows here only after a fetch.
    for (const LotteryLock lock : {LotteryLock{true, 1, 2}, LotteryLock{false, 2, 2}}) {
        Await(Module<ICloudScriptManager>()->ExecuteCloudScript<Response>("ReportRewardedAd", RawJson{"{}"}));
        Await(Instant().FetchLotteries());
        EXPECT_EQ(Instant().IsLocked("test"), lock);
    }

    backend.nextRandom = 0;
    EXPECT_EQ(Await(Instant().Enroll("test")), (LotteryResult{Success, 50}));
    EXPECT_THAT(http->LastBody("EnrollInstantLottery"), HasSubstr(R"("FunctionParameter":"test")"));
    EXPECT_EQ(Instant().GetLotteryAttemptsLeft("test"), 1);
    EXPECT_FALSE(Instant().IsOnCooldown("test"));
    // The draw decides the prize: 0 paid 50 and 999 pays 20, which makes 100 + 50 + 20 = 170.
    backend.nextRandom = 999;
    EXPECT_EQ(Await(Instant().Enroll("test")), (LotteryResult{Success, 20}));
    EXPECT_EQ(Balance(), 170);
    // Just the two successful enrolments raise the event; the refused one and the fetches do not.
    EXPECT_THAT(attempts, ElementsAre(1, 2));

    // The second attempt was the last allowed, so the cooldown of 300 seconds begins with it.
    EXPECT_NEAR(Instant().GetLotteryCooldown("test").TotalSeconds(), 300, 1);
    StepFor(302, 1);
    EXPECT_EQ(Instant().GetLotteryCooldown("test"), Duration());

    backend.Stop();
    // Without a connection the fetch still resolves, with the three lotteries already held.
    EXPECT_EQ(Await(Instant().FetchLotteries()).size(), 3);
    EXPECT_FALSE(Instant().IsOnCooldown("unlisted") || Instant().IsLocked("unlisted"));
    EXPECT_EQ(Instant().GetLotteryAttemptsLeft("unlisted"), 0);
}

TEST_F(LotteryTest, AnEnrolmentAppliesAffectedStatesFirstAndDropsUnknownOnes) {
    Start();
    std::vector<std::string> changed;
    InstantLotteryHandler::OnInstantLotteryChanged().Subscribe(
        [&](const InstantLotteryState& state) { changed.push_back(state.id); });
    Answer("EnrollInstantLottery", R"({"code": 200, "error": "Unlucky", "reward": 0, "wallet": {"pyxaCredits": 1},
        "state": {"id": "test3", "attemptsMade": 6},
        "affectedLotteries": [{"id": "unlisted"}, {"id": "test", "conditionCounter": 7}]})");

    // Code 200 makes this a Success in spite of its error text, which is logged. The wallet of 1
    // in the same reply is not applied.
    EXPECT_EQ(Await(Instant().Enroll("test3")), (LotteryResult{Success, 0}));
    // The affected lottery is announced before the one enrolled in, and the unknown id is dropped
    // without an event.
    EXPECT_THAT(changed, ElementsAre("test", "test3"));
    // The counter of 7 is shown as 2, as progress stops at the goal.
    EXPECT_EQ(Instant().IsLocked("test"), (LotteryLock{false, 2, 2}));
    // Six attempts against a limit of 5 give -1: the number is not held at zero.
    EXPECT_EQ(Instant().GetLotteryAttemptsLeft("test3"), -1);
    EXPECT_EQ(Balance(), 100);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Enroll Instant Lottery with id 'test3': Unlucky"));
}

TEST_F(LotteryTest, EnrolmentsShareTwoRetries) {
    Start();
    const auto bad = FakeHttp::Answer(400, R"({"code":400,"error":"InvalidParams","errorCode":1000})");
    const struct {
        FakeHttp::Fate fate;
        LotteryResultType result;
        // The first bad enrolment takes three calls, one and two retries, and leaves no retries
        // for the second. A success or a lost connection gives both back, as the fourth and sixth
        // steps show. An empty fate lets the backend answer for itself.
        int calls;
    } steps[] = {{bad, UnknownError, 3},
                 {bad, UnknownError, 1},
                 {{}, Success, 1},
                 {bad, UnknownError, 3},
                 {FakeHttp::Refuse(), ConnectionError, 1},
                 {bad, UnknownError, 3}};
    for (const auto& step : steps) {
        // Cleared so that the count below covers this step alone.
        http->requests.clear();
        http->script = FakeHttp::When("EnrollInstantLottery", step.fate);
        EXPECT_EQ(Await(Instant().Enroll("test3")).type, step.result);
        EXPECT_EQ(http->Count("EnrollInstantLottery"), step.calls);
    }
}

TEST_F(LotteryTest, TheSlotMachineTakesBetsUpToTheBalance) {
    Start();
    SlotMachineHandler& slots = Lottery::SlotMachine();
    // Nothing, less than nothing and one more than the balance of 100: all are refused before a
    // request is sent.
    for (const int bet : {0, -5, 101})
        EXPECT_EQ(Await(slots.Spin(bet)), SlotMachineResult());
    EXPECT_EQ(http->Count("RollSlotMachine"), 0);

    backend.nextRandom = 200;
    // The bet is taken and the reward added: 100 - 100 + 150 = 150, and the lost bet of 30 leaves
    // 120.
    EXPECT_EQ(Await(slots.Spin(100)), (SlotMachineResult{true, 1.5F, 150}));
    backend.nextRandom = 999;
    EXPECT_EQ(Await(slots.Spin(30)), (SlotMachineResult{true, 0, 0}));
    EXPECT_EQ(Balance(), 120);

    // The call itself succeeds, but its code of 400 makes both the reward and the wallet in it
    // void.
    Answer("RollSlotMachine", R"({"code": 400, "reward": 5, "wallet": {"pyxaCredits": 1}})");
    EXPECT_EQ(Await(slots.Spin(1)), SlotMachineResult());
    EXPECT_EQ(Balance(), 120);
}

} // namespace
} // namespace VantrelSDK
