/*
 * Plays whole journeys while one thing at a time is broken, and checks that the game goes on. The
 * first test shows that an undisturbed journey reaches the requests that matter. The next fails a
 * single request per journey, moving on by one share's stride until none is left. The last ones
 * damage the saved files between two launches and start without a server, so that what the game
 * knows comes from the save.
 */
#include "engine/base/File.h"
#include "engine/reflection/JsonView.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

namespace {
using namespace VantrelSDK;
using Support::FakeHttp;
using Support::Journey;

TEST_F(Journey, UndisturbedItReachesEveryKindOfRewardWithoutAnError) {
    BecomeNewPlayer();
    Play();
    // The sweep below can break only requests that a journey makes, so one that dropped out here
    // would quietly go untested there.
    for (const char* script :
         {"ClaimQuestReward", "ClaimAchievementReward", "AcceptOffer", "ClaimOfferReward", "SpendKeplets",
          "ReportRewardedAd", "fortune_wheel", "RegisterDailyLottery", "RollSlotMachine", "CompleteOfferWallAction"})
        EXPECT_GT(http->Count(script), 0) << script;
    ExpectRecovery();
}

enum class Fault { Refused, NeverAnswered, Garbage, HollowSuccess };

FakeHttp::Fate FateOf(Fault fault) {
    switch (fault) {
    case Fault::Refused: return FakeHttp::Refuse();
    case Fault::NeverAnswered: return FakeHttp::NeverAnswer();
    case Fault::Garbage: return FakeHttp::Answer(200, "<html>\xff\xfe Please log in to the Wi-Fi");
    case Fault::HollowSuccess: break;
    }
    // Reports success by its code but carries no other field.
    return FakeHttp::ScriptResult(R"({"code": 200})");
}

class FailingRequest : public Journey, public testing::WithParamInterface<std::tuple<Fault, int>> {};

TEST_P(FailingRequest, NeverKeepsThePlayerFromGoingOn) {
    const auto [fault, share] = GetParam();
    // Share 1 fails requests 1, 5, 9 and so on, counted from 0; the four shares together cover
    // them all.
    for (std::size_t victim = share; !HasFailure(); victim += Shares) {
        BecomeNewPlayer();
        std::string failed;
        http->script = [&, fate = FateOf(fault)](const HttpRequest& request) {
            // The current request is already in the list, so the first one, victim 0, arrives at
            // size 1.
            if (http->requests.size() != victim + 1)
                return FakeHttp::Fate();
            failed = request.url + " " + request.body;
            return fate;
        };
        Play();
        ExpectRecovery();
        ExpectNoFaultInTheLog();
        EXPECT_FALSE(HasFailure()) << "Request " << victim << " was " << failed;
        // Nothing was failed, so the journey made too few requests to reach this victim, and
        // higher numbers would not be reached either.
        if (failed.empty())
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(EachInTurn, FailingRequest,
                         testing::Combine(testing::Values(Fault::Refused, Fault::NeverAnswered, Fault::Garbage,
                                                          Fault::HollowSuccess),
                                          testing::Range(0, Journey::Shares)));

class CorruptSave : public Journey, public testing::WithParamInterface<const char*> {
protected:
    /// Starts the game without a server, so that only the save can know anything.
    void StartOffline() {
        Launch();
        http->script = FakeHttp::When("", FakeHttp::Refuse());
        StartGame();
        StepFor(1, 0.1);
        ExpectNoFaultInTheLog();
    }
};

TEST_P(CorruptSave, CostsOnlyTheRecordThatIsCorrupt) {
    BecomeNewPlayer();
    Play();
    ExpectRecovery();
    const int balance = Vantrel::Keplets().Value();
    StartOffline();
    Player().AddGold(70);
    const int gold = Player().Gold();
    // The save is read and changed between a `Quit` and the next launch, while no game is running
    // on it.
    Quit();

    const JsonDocument save(*ReadFile(folder.Path("data/preferences.json")));
    ASSERT_GT(save.Root().MemberCount(), 8U);
    for (std::size_t victim = 0; victim < save.Root().MemberCount(); ++victim) {
        const std::string_view key = save.Root().Member(victim).key;
        SCOPED_TRACE(key);
        std::string text = save.Root().ToString();
        // Adds a second member of the same name before the closing brace, and the later one
        // counts. The text is built anew from the intact save each round, so one record is corrupt
        // at a time.
        folder.Write("data/preferences.json", text.insert(text.size() - 1, Format(",\"{0}\":{1}", key, GetParam())));
        StartOffline();
        if (key != "Wallet") {
            EXPECT_EQ(Vantrel::Keplets().Value(), balance);
        }
        if (key != "ProgressData") {
            EXPECT_EQ(Vantrel::GetQuestProgress("test_quest").current, 3);
        }
        // Matches by part of the name, so any key containing "Gold" excuses the gold.
        if (key.find("Gold") == std::string_view::npos) {
            EXPECT_EQ(Player().Gold(), gold);
        }
        Quit();
    }
}

// Inserted as they stand: two JSON strings whose content is cut short or holds a null, and the two
// ends of the 32-bit integer range.
INSTANTIATE_TEST_SUITE_P(EachKeyInTurn, CorruptSave,
                         testing::Values(R"("{\"cut\":[")", R"("[null]")", "-2147483648", "2147483647"));

TEST_F(CorruptSave, OfTheCachedSheetOrAWholeFileStillStarts) {
    StartGame();
    StepFor(1, 0.1);
    for (const char* file : {"localization.csv", "preferences.json"}) {
        Quit();
        ASSERT_TRUE(ReadFile(folder.Path("data/") + file));
        // The length is given because the first byte is zero, which would otherwise end the string
        // and leave it empty.
        folder.Write(std::string("data/") + file, std::string("\0\xff{\"\t\n", 6));
        StartOffline();
        Vantrel::ShowMessage("#thanks");
        ui.WaitFor("PopUpWindow");
        EXPECT_THAT(ui.TextFaults(), testing::IsEmpty());
    }
}

} // namespace
