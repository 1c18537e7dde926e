/*
 * Plays the fortune wheel through its real window: taps, ads, frames and screen positions, against
 * a fake backend. A usual test calls Start, Open, BeginSpin and FinishSpin in that order, then
 * compares the paid prize with the segment under the pointer and the one that is enlarged.
 * Configure must come before Start, which loads the title data, and AnswerEnrolment before the
 * spin it is meant for. Both write the single http->script, so the later call replaces the earlier
 * one.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelReward.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/base/File.h"
#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "platform/ads/TestAds.h"
#include "platform/backend/BackendClient.h"
#include "support/ads/TestAds.h"
#include "support/sdk/SdkTest.h"

#include <gmock/gmock.h>

namespace VantrelSDK {
namespace {

using Support::FakeHttp;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Takes the place of the notifications module and records what is scheduled, so that a test can
// read the reminders back.
class Reminders : public Module, public INotificationsManager {
public:
    static void Describe(TypeBuilder<Reminders>& type) { type.Base<Module>().Implements<INotificationsManager>(); }

    void ScheduleDefault(const std::string& title, const std::string& message, std::int64_t delay,
                         const std::string&) override {
        // Reminders with other titles are dropped, so that they cannot upset the exact comparison
        // in the test.
        if (title.starts_with("fortune"))
            scheduled.push_back(Format("{0} {1} {2}", title, message, delay));
    }
    void Schedule(const ILink&, std::int64_t, const std::string&) override {}
    void Cancel(const ILink&, const std::string&) override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}

    std::vector<std::string> scheduled;
};

class FortuneWheelTest : public Support::SdkTest {
protected:
    /// Starts the SDK in a scene that has the wheel's button.
    void Start() {
        Slot<Platform::TestAdsSettings>().rewardSeconds = 1;
        StartSdk();
        // Waits for the lotteries before the button appears. A failed assertion leaves only this
        // helper, not the test that called it, which then runs on without a button.
        ASSERT_TRUE(Resolves(Lottery::Init()));
        PlaceButton();
    }

    void PlaceButton() {
        // The button needs a canvas above it, so both are written as one template and instantiated
        // together.
        WriteAsset("Hud.json", R"({"base": "Ui/RootCanvas", "children": [{"base": "FortuneWheel/OpenButton"}]})");
        Instantiate(Resources::Load<Template>("Hud")->Root());
    }

    void Open() {
        ui.Tap("OpenButton");
        ui.WaitFor("FortuneWheelWindow");
        // Gives the window a second after it appears before anything is tapped or measured.
        StepFor(1);
    }

    /// Has the backend's title data hold these members for the wheel. Its scripts keep their own rules.
    void Configure(const std::string& members) {
        // The id comes first and the members after it, so a member that is also called id
        // overrides it; the test with "another" relies on that.
        const std::string config = R"({"instantLotteries": [{"id": "fortune_wheel", )" + members + "}]}";
        // The config travels as a string inside the JSON answer, hence ToJson on text that is
        // already JSON: it adds the quotes and escapes.
        const std::string answer = R"({"code":200,"data":{"Data":{"LotteryConfig":)" + ToJson(config) + "}}}";
        http->script = FakeHttp::When("\"LotteryConfig\"", FakeHttp::Answer(200, answer));
    }

    /// Overrides fields of the shipped window.
    void Tune(const std::string& fields) {
        const std::string shipped =
            ReadFile(Support::SourcePath("src/VantrelSDK/Resources/Windows/FortuneWheelWindow.json")).value();
        // The searched text must match the shipped file to the letter. If the shipped acceleration
        // changes, change it here too, or the replacement finds nothing and the tests run with the
        // shipped tuning.
        WriteAsset("Windows/FortuneWheelWindow.json", ReplaceAll(shipped, R"("spinAcceleration": 91)", fields));
    }

    // The scripted reply stands in for the backend's own rules, so it changes no attempts or
    // balance beyond what its JSON says.
    void AnswerEnrolment(const std::string& json, double delaySeconds = 0) {
        FakeHttp::Fate fate = FakeHttp::ScriptResult(json);
        fate.delaySeconds = delaySeconds;
        http->script = FakeHttp::When("EnrollInstantLottery", fate);
    }

    /// Taps the spin button and sits through both ads, until the wheel starts.
    void BeginSpin() {
        ui.Tap("FortuneWheelWindow/Spin");
        Support::WatchRewardedAd(ui);
        Support::CloseInterstitial(ui);
        // The wheel turns as soon as the ads are over, without waiting for the server's answer, so
        // this also succeeds when the enrolment will fail.
        ASSERT_TRUE(StepUntil([&] { return IsSpinning(); }));
    }

    /// Returns how many frames that took.
    int FinishSpin() {
        int frames = 0;
        // The comma counts a frame at each check and then tests for the end. The eight frames
        // below let the result show and are not part of the count.
        EXPECT_TRUE(StepUntil([&] { return ++frames, !IsSpinning(); }, 60));
        Step(8);
        return frames;
    }

    static SceneObject& Wheel() { return Core()->WindowsManager()->GetWindow<FortuneWheelWindow>()->Owner(); }
    // The window hides its close button while the wheel turns, which makes that button the sign of
    // a spin.
    static bool IsSpinning() { return !Wheel().Find("Panel/Close")->IsActiveSelf(); }
    bool CanSpin() const { return ui.Find("FortuneWheelWindow/Spin")->GetComponent<Button>()->IsInteractable(); }

    /// The prizes of the segments that pass `test`, which is given a segment's icon.
    static std::vector<int> Prizes(const Delegate<bool(SceneObject&)>& test) {
        std::vector<int> prizes;
        for (const Ref<FortuneWheelReward>& segment : Wheel().GetComponentsInChildren<FortuneWheelReward>()) {
            // An empty test lets all segments through, as in Prizes({}).
            if (!test || test(*segment->Owner().Find("Icon")))
                prizes.push_back(segment->Value());
        }
        return prizes;
    }

    static std::vector<int> Celebrated() {
        // The winning icon is scaled up for a while, so a scale above 1 marks the celebrated
        // segment.
        return Prizes([](SceneObject& icon) { return icon.LocalScale().x > 1; });
    }

    /// As seen on the screen: within 10 degrees of the line from the hub to the pointer.
    std::vector<int> UnderPointer() const {
        const Vector3 hub = ui.Find("Hub")->Position();
        const Vector3 pointer = (ui.Find("Pointer")->Position() - hub).Normalized();
        // The dot product of two unit vectors is the cosine of their angle, and cos 10° is about
        // 0.985. With eight even segments the icons lie 45° apart, so at most one passes, and none
        // does when the pointer is on a border, 22.5° from both neighbours.
        return Prizes([&](SceneObject& icon) { return Dot((icon.Position() - hub).Normalized(), pointer) > 0.985F; });
    }
};

TEST_F(FortuneWheelTest, EachSpinStopsOnWhatWasPaidAndTheLastStartsTheCooldown) {
    Start();
    Open();
    // One main prize of 100 and seven consolation prizes, 4 to 10, fill the eight segments.
    EXPECT_THAT(Prizes({}), UnorderedElementsAre(100, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(ui.TextOf("Limit"), "0/3");
    ui.Screenshot("wheel-ready");

    for (int spin = 1; spin <= 3; ++spin) {
        const int before = Vantrel::Keplets().Value();
        // A draw of 0 wins the main prize, so the second spin must pay 100 and the other two must
        // not.
        backend.nextRandom = spin == 2 ? 0 : -1;
        BeginSpin();
        StepFor(2);
        EXPECT_FALSE(CanSpin());
        // Read two seconds into the spin, while the wheel still turns, so the label has to hold
        // back the new balance until the stop.
        EXPECT_EQ(ui.TextOf("Keplets"), std::to_string(before)) << "The balance gives the prize away";
        FinishSpin();

        // The prize is taken from the balance, independently of the window, and then compared with
        // what the window shows.
        const int paid = Vantrel::Keplets().Value() - before;
        EXPECT_EQ(paid == 100, spin == 2);
        EXPECT_THAT(UnderPointer(), ElementsAre(paid));
        EXPECT_THAT(Celebrated(), ElementsAre(paid));
        EXPECT_EQ(ui.TextOf("Keplets"), std::to_string(before + paid));
        EXPECT_EQ(ui.TextOf("Limit"), Format("{0}/3", spin));
        if (spin == 2)
            ui.Screenshot("wheel-won");
        StepFor(6);
        EXPECT_THAT(Celebrated(), IsEmpty());
    }
    EXPECT_FALSE(ui.IsVisible("Spin"));
    ui.Screenshot("wheel-cooldown");

    const auto shows = [&](const char* label, const char* text) {
        return StepUntil([&] { return ui.TextOf(label) == text; });
    };
    // The cooldown is read at 101 seconds here and at 97 on the open button, so both labels follow
    // the same clock.
    EXPECT_TRUE(shows("FortuneWheelWindow/Cooldown", "01:41"));
    ui.Tap("FortuneWheelWindow/Close");
    EXPECT_TRUE(shows("OpenButton/Cooldown", "01:37"));
    ui.Screenshot("wheel-button");
    Open();
    // Less than 97 seconds are left, so 100 in half-second steps run past the end with the window
    // open, and the spin must come back by itself.
    StepFor(100, 0.5);
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(ui.IsVisible("FortuneWheelWindow/Cooldown"));
    // This is the answer of TextOf when a label is hidden: the button no longer shows a cooldown.
    EXPECT_THAT(ui.TextOf("OpenButton"), HasSubstr("no text shows"));
}

TEST_F(FortuneWheelTest, ASkippedAdBringsTheInterstitialButNoSpin) {
    Start();
    // Even with ads removed the interstitial must follow a skipped rewarded ad, or
    // CloseInterstitial would have nothing to close.
    Vantrel::SetAdsRemoved([] { return true; });
    Open();
    ui.Tap("FortuneWheelWindow/Spin");
    Support::SkipRewardedAd(ui);
    Support::CloseInterstitial(ui);
    StepFor(1);
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(IsSpinning());
    EXPECT_EQ(http->Count("EnrollInstantLottery"), 0);
}

TEST_F(FortuneWheelTest, AnyTuningStopsOnThePrize) {
    // The second number is the count of frames the wheel takes to reach full speed, and again to
    // stop.
    for (const auto& [tuning, rampFrames] : {std::pair{R"("spinAcceleration": 25)", 268},
                                             std::pair{R"("spinAcceleration": 100, "maxSpinSpeed": 150)", 75}}) {
        Tune(tuning);
        Launch();
        // Configure sits between Launch and Start, so the fresh application fetches this config as
        // it loads.
        Configure(R"("possibleRewards": [{"amount": 100}], "minConsolatoryPrize": 1, "maxConsolatoryPrize": 3)");
        Start();
        Open();
        // Seven places are left for prizes from 1 to 3, so the range repeats: 1, 2, 3, 1, 2, 3, 1.
        EXPECT_THAT(Prizes({}), UnorderedElementsAre(100, 1, 2, 3, 1, 2, 3, 1));
        AnswerEnrolment(R"({"code": 200, "reward": 2})");
        BeginSpin();
        // At 60 frames a second the cruise is 120 frames, give or take 60, plus 3 to spare. The
        // first tuning gives 268 + 120 + 268 = 656, the second 75 + 120 + 75 = 270.
        EXPECT_NEAR(FinishSpin(), rampFrames + 120 + rampFrames, 63); // Up, one to three seconds of cruise, and down.
        EXPECT_THAT(UnderPointer(), ElementsAre(2));
        // Two segments carry a 2, but just the one that was hit may be enlarged.
        EXPECT_THAT(Celebrated(), ElementsAre(2));
    }
}

TEST_F(FortuneWheelTest, APrizeOfZeroOrOnNoSegmentEndsTheSpinBetweenSegments) {
    Start();
    Open();
    for (const int prize : {0, 77}) {
        // The wallet in a reply is the whole balance, not an addition: 100 for the prize of 0 and
        // 177 for 77.
        const std::string balance = std::to_string(100 + prize);
        AnswerEnrolment(
            R"({"code":200,"reward":)" + std::to_string(prize) + R"(,"wallet":{"pyxaCredits":)" + balance + "}}", 9);
        BeginSpin();
        // The answer takes nine seconds, and the wheel must keep turning until it is there.
        EXPECT_GT(FinishSpin(), 9 * 60);
        EXPECT_THAT(UnderPointer(), IsEmpty());
        EXPECT_THAT(Celebrated(), IsEmpty());
        EXPECT_EQ(ui.TextOf("Keplets"), balance);
        EXPECT_TRUE(CanSpin());
    }
}

TEST_F(FortuneWheelTest, TheLatePrizeOfAnAbandonedSpinDoesNotStopTheNext) {
    // Raised above the 30 and 40 second delays below, so that the answers arrive instead of timing
    // out.
    Slot<Platform::BackendSettings>().timeoutSeconds = 100;
    Start();
    Open();
    AnswerEnrolment(R"({"code": 200, "reward": 5})", 30);
    BeginSpin();
    // Back still closes the window in mid-spin, though its close button is hidden. The enrolment
    // stays under way.
    ui.Back();
    ui.WaitUntilGone("FortuneWheelWindow");
    Open();
    // The prize of 5 comes in while this spin still waits for its own. Both 5 and 9 are on the
    // wheel, so stopping for the wrong answer would show under the pointer.
    AnswerEnrolment(R"({"code": 200, "reward": 9})", 40);
    BeginSpin();
    FinishSpin();
    EXPECT_THAT(UnderPointer(), ElementsAre(9));
}

TEST_F(FortuneWheelTest, AFailedEnrolmentClosesTheWheelWithAnError) {
    Start();
    Open();
    // Stopped only after the window has its data, so it is the enrolment that fails and not the
    // loading.
    backend.Stop();
    BeginSpin();
    ui.WaitUntilGone("FortuneWheelWindow");
    ui.WaitFor("PopUpWindow");
    EXPECT_TRUE(ui.Shows(Core()->Local()->GetText("generic_error")));
    ui.Tap("PopUpWindow/Okay");
    Open();
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(IsSpinning());
}

TEST_F(FortuneWheelTest, AnUnusableConfigurationDisablesTheSpin) {
    // Each case breaks one rule: no lottery with the wheel's id, no main prize, and a lowest
    // consolation prize without a highest.
    for (const auto& [members, error] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"("id": "another")", "Lottery config not found! Make sure you have uploaded LotteryConfig to Playfab!"},
             {R"("possibleRewards": [])", "possibleRewards"},
             {R"("possibleRewards": [{"amount": 9}], "minConsolatoryPrize": 1)", "minConsolatoryPrize"}}) {
        Launch();
        Configure(members);
        Start();
        Open();
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_THAT(Prizes({}), IsEmpty());
        EXPECT_FALSE(CanSpin());
    }
}

TEST_F(FortuneWheelTest, TheWindowStartsTheLotteriesAndWaitsForThem) {
    http->script = FakeHttp::When("GetDailyLotteryData", FakeHttp::Delay(5));
    // Start is not used here, because it would load the lotteries before the window gets the
    // chance to.
    StartSdk();
    PlaceButton();
    Vantrel::ShowFortuneWheel();
    StepFor(1);
    EXPECT_EQ(ui.TextOf("OpenButton"), "...");
    EXPECT_TRUE(ui.IsVisible("Loading") && !ui.IsVisible("Ready"));
    ui.Screenshot("wheel-loading");
    ui.WaitFor("Spin");
    EXPECT_FALSE(ui.IsVisible("Loading"));

    for (const SystemLanguage language : {SystemLanguage::German, SystemLanguage::Russian}) {
        Vantrel::SetLanguage(language);
        // The screenshots need a frame after the change of language; no text is asserted for them.
        Step();
        ui.Screenshot("wheel-" + EnumName(language));
    }
}

TEST_F(FortuneWheelTest, AfterAStartWithoutAConnectionOpeningItTriesAgain) {
    backend.Stop();
    StartSdk();
    StepFor(1);
    backend.Start();
    // The first attempt failed with the backend down, so the window must begin a new load and not
    // wait on the old one.
    Vantrel::ShowFortuneWheel();
    ui.WaitFor("Spin");
}

TEST_F(FortuneWheelTest, APauseSchedulesAReminderForACooldownOfOverAMinute) {
    TypeRegistry::Add<Reminders>("Tests");
    Start();
    // The link ties the interface to the recording class, and creating the module makes it the one
    // the SDK schedules with.
    const Ref<Reminders> reminders =
        Await(Core()->CreateModule(ModuleLink::Create<INotificationsManager>(TypeOf<Reminders>()))).As<Reminders>();
    for (const int seconds : {0, 60, 61}) {
        // The unlock time is counted from the lottery's own clock, and no frame passes before the
        // pause, so the delay is exactly the given seconds. Of 0, 60 and 61 only the last is over
        // a minute.
        Lottery::Instant().UpdateLottery({.unlockTimestamp = Lottery::Daily().Now() + seconds, .id = "fortune_wheel"});
        engine->SetPaused(true);
        engine->SetPaused(false);
    }
    EXPECT_THAT(reminders->scheduled, ElementsAre("fortune_wheel_notification fortune_wheel_notification_message 61"));
}

} // namespace
} // namespace VantrelSDK
