// The shipped configurations and templates, the default ads library and the development backend, together.

#include "platform/ads/TestAds.h"
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "ads-analytics/AdsFixture.h"
#include "engine/base/Time.h"
#include "engine/graphics/Screen.h"
#include "engine/storage/DataFiles.h"
#include "platform/analytics/EventReporter.h"
#include "support/ads/TestAds.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using namespace Support;
using testing::AllOf, testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty,
    testing::MatchesRegex, testing::Not, testing::StartsWith;
using Result = RewardedShowResult;

// Plays rewarded, interstitial and banner ads through the ads manager on top of a simulated ads
// library, and checks what the player sees, what is logged and which reports reach the backend.
// The constructor registers the modules; a test then boots, drives frames through the fixture's
// step calls and operates the ads through the UI driver. Load times and errors come from one
// shared settings object, so a test changes them at the moment they should take effect. The same
// boot, show and close path is also run for pausing, for unloading in the middle of a show and for
// the layout in several languages.
class TestAdsTest : public AdsFixture {
protected:
    TestAdsTest() {
        AddModule("AdsMediator", "IAdsManager", "Configs/AdsMediatorConfig");
        AddModule("AnalyticsHub", "IAnalyticsManager", "", "Modules/AnalyticsHub");
        AddModule("AndroidReferrerProvider", "IInstallReferrerProvider");
        AddModule("AdsLogger", "IAdsLogger");
    }

    // Answers a reference, so that an assignment in the middle of a test changes the settings in
    // the slot itself.
    static Platform::TestAdsSettings& Library() { return Slot<Platform::TestAdsSettings>(); }

    void BootAndLoad() {
        Boot();
        // Two seconds let the first ads load before recording starts. The events of that first
        // load therefore do not appear in front of a test's own.
        StepFor(2);
        RecordEvents();
    }
};

TEST_F(TestAdsTest, OneAdIsWatchedAndOneSkippedAndTheReportsArrive) {
    BootAndLoad();
    const IPromise<bool> watched = Ads()->ShowRewardedWithLoadingWindow("shop");
    WatchRewardedAd(ui);
    EXPECT_TRUE(Await(watched));
    // The next ad is requested and loaded between "started" and "closed", that is, while the
    // current one is still on the screen.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("attempt shop", "started shop", "requested", "loaded", "closed shop", "earned shop"));

    // Asked for while the window is still fading out.
    const IPromise<bool> skipped = Ads()->ShowRewardedWithLoadingWindow("lives");
    // Skipping resolves the promise with false instead of rejecting it, and the ad is closed
    // without being earned.
    SkipRewardedAd(ui);
    EXPECT_FALSE(Await(skipped));
    EXPECT_THAT(TakeEvents(), AllOf(Contains("closed lives"), Not(Contains("earned lives"))));

    const IPromise<> interstitial = Ads()->ShowInterstitial("level");
    CloseInterstitial(ui);
    EXPECT_TRUE(Resolves(interstitial));
    Settle();
    EXPECT_THAT(Windows()->GetWindowStack(), IsEmpty());

    // [^}]* cannot cross a closing brace, so exactly two events fit this pattern: the watched ad
    // and the interstitial. An event for the skipped ad would break the match.
    EXPECT_THAT(DataFiles::Read(Platform::EventReporter::FileName).value_or(""),
                MatchesRegex(R"([^}]*"event":"rewarded_ad_success"\}[^}]*"event":"interstitial_watched"\}.)"));

    StepFor(125, 0.25);
    Ads()->ShowRewarded("late");
    SkipRewardedAd(ui);
    StepFor(1);
    // ElementsAre also fixes the number and order of the reports. Of the three rewarded shows only
    // "shop" was watched to the end, so "lives" and "late" add no ReportRewardedAd but leave their
    // trace in the request count.
    EXPECT_THAT(backend.Reports(),
                ElementsAre(StartsWith(R"(ReportInstallReferrer {"referrer":"utm_source=development)"),
                            StartsWith(R"(ReportRewardedAd {"placement":"shop")"), StartsWith("ReportInterstitialAd"),
                            StartsWith(R"(ReportRewardedAdRequest {"requests":5,"timeout10Sec":0)")));
}

TEST_F(TestAdsTest, AdReportsNameThePlayerAndAreSkippedWithoutAProfile) {
    BootAndLoad();
    const auto auth = Module<ICloudAuthentication>();
    const auto watchBoth = [&] {
        // The two signals are raised directly, without any ad on the screen, which tests the
        // reporting alone.
        Ads()->OnRewardedSuccessfully().Raise("shop");
        Ads()->OnInterstitialWatched().Raise();
    };
    watchBoth();
    const std::string user = R"({"userId":")" + auth->Profile()->Id() + R"(",)";
    const std::string rest = R"("advertisementId":"test-device","buildNumber":)";
    // The pieces are joined into one run of text, so the order of the JSON keys matters: the
    // placement stands between the player and the device, and the interstitial report has none.
    EXPECT_THAT(http->LastBody("ReportRewardedAd"), HasSubstr(user + R"("placement":"shop",)" + rest));
    EXPECT_THAT(http->LastBody("ReportInterstitialAd"), HasSubstr(user + rest));

    auth->Logout();
    // Cleared after the logout, so that only requests caused by the two signals could be left.
    http->requests.clear();
    watchBoth();
    EXPECT_THAT(http->requests, IsEmpty());
}

TEST_F(TestAdsTest, AnAdTakesAllInputAndStopsTheGameWithoutTheApplicationsPauseEvents) {
    BootAndLoad();
    int pauseEvents = 0;
    Core()->Boot()->OnPaused().Subscribe([&] { ++pauseEvents; });
    Core()->Boot()->OnResumed().Subscribe([&] { ++pauseEvents; });
    std::vector<TouchPhase> seen;
    Slot<Input>().updated.Subscribe([&] {
        for (const Touch& touch : Slot<Input>().Touches()) {
            if (touch.phase != TouchPhase::Stationary)
                seen.push_back(touch.phase);
        }
    });

    // This touch is still down when the ad opens. The game must see it canceled, and its real end,
    // which falls into the ad, must not arrive.
    Slot<Input>().BeginTouch({5, 5});
    const IPromise<bool> result = Ads()->ShowRewardedWithLoadingWindow("shop");
    ui.WaitFor("RewardedTestAd");
    const double gameTime = Time::Elapsed();
    Slot<Input>().EndTouch({5, 5});
    Step(2);
    // The button lies in the loading window under the ad. If the tap came through, it would close
    // that window and the result would not be true.
    ui.TapAt(UiDriver::CenterOf(ui.Find("AdLoadingWindow/Close")));
    ui.WaitFor("RewardedTestAd/Earned");
    EXPECT_TRUE(engine->IsPaused());
    EXPECT_EQ(Time::Elapsed(), gameTime);

    // The key closes the ad, and not the window below it as well, which would forfeit the reward.
    ui.Back();
    EXPECT_TRUE(Await(result));
    EXPECT_FALSE(engine->IsPaused());
    EXPECT_THAT(seen, ElementsAre(TouchPhase::Began, TouchPhase::Canceled));
    EXPECT_EQ(pauseEvents, 0);

    ui.TapAt({5, 5});
    // The tap after the ad adds two phases to Began and Canceled, which shows that input is
    // delivered again.
    EXPECT_EQ(seen.size(), 4U);
    EXPECT_GT(Time::Elapsed(), gameTime);
    Quit(); // raises a pause, which must still find its counter
}

TEST_F(TestAdsTest, TheLoadingWindowWaitsForASlowAdAndGivesUpOnNone) {
    // Set before Boot, so that the first load is already slow.
    Library().loadSeconds = 5;
    Boot();
    const IPromise<bool> slow = Ads()->ShowRewardedWithLoadingWindow("slow");
    Library().loadError = "No fill";
    EXPECT_FALSE(Await(slow));
    // One call makes six attempts under the same placement before it answers false and the error
    // window appears.
    EXPECT_EQ(log.Count("ANALYTICS REWARDED ATTEMPT: slow"), 6);
    ui.WaitFor("PopUpWindow");
    EXPECT_TRUE(ui.Shows(Core()->Local()->GetText("generic_error")));
    ui.Tap("PopUpWindow/Okay");

    // Only the error is lifted; a load still takes 5 seconds, which the second window has to wait
    // out.
    Library().loadError = "";
    const IPromise<bool> late = Ads()->ShowRewardedWithLoadingWindow("late");
    WatchRewardedAd(ui);
    EXPECT_TRUE(Await(late));
}

TEST_F(TestAdsTest, AnAdThatCannotOpenFailsItsShow) {
    BootAndLoad();
    const IPromise<> first = Ads()->ShowInterstitial("");
    // A rewarded show that cannot open resolves with Error and gives its reason as an event, while
    // the interstitial below rejects with the library's message.
    EXPECT_EQ(Await(Ads()->ShowRewarded("second")), Result::Error);
    EXPECT_THAT(events, Contains("failed_showing [second] Another ad is on the screen"));
    CloseInterstitial(ui);
    EXPECT_TRUE(Resolves(first));

    StepFor(1);
    Library().showError = "Broken";
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "Broken");
    // A failed opening must not leave the game paused, as no closing would follow to resume it.
    EXPECT_FALSE(engine->IsPaused());
}

TEST_F(TestAdsTest, ABannerThatIsReloadedWhileUnwantedStaysHidden) {
    BootAndLoad();
    Library().loadError = "No fill";
    Ads()->SetBannerShown(true);
    // The value follows the wish at once, though no banner can be loaded at this point.
    EXPECT_TRUE(Ads()->BannerShown().Value());
    StepFor(1);
    Library().loadError = "";
    Ads()->SetBannerShown(false);
    // Long enough for another load to succeed after the error is lifted. The new banner must
    // respect that it has been switched off meanwhile.
    StepFor(4);
    EXPECT_FALSE(ui.IsVisible("BannerTestAd"));

    // No frame is stepped before the check, so the banner must already be loaded and appear
    // immediately.
    Ads()->SetBannerShown(true);
    ASSERT_TRUE(ui.IsVisible("BannerTestAd"));
    EXPECT_LT(UiDriver::CenterOf(ui.Find("BannerTestAd/Strip")).y, 100);
    Ads()->SetBannerShown(false);
    EXPECT_FALSE(ui.IsVisible("BannerTestAd"));
}

// Between frames, when the library's thread is delivering what the last frame reported.
TEST_F(TestAdsTest, TheApplicationMayUnloadOrQuitAtAnyPointOfALoadOrAShow) {
    // Each pair of rounds shares a number of frames, from 0 to 7: rounds 4 and 5 both step 2, then
    // the even one unloads and the odd one launches again straight away.
    for (int round = 0; round < 16; ++round) {
        // No loading time and a reward after 0.04 seconds squeeze the whole course of an ad into
        // those few frames.
        Library() = {.loadSeconds = 0, .rewardSeconds = 0.04F};
        Boot();
        ASSERT_TRUE(StepUntil([] { return Ads()->IsRewardedReady(); }));
        Ads()->SetBannerShown(true);
        Ads()->ShowRewarded("any");
        Step(round / 2);
        if (round % 2 == 0) {
            App<>::Unload();
            // Gives late deliveries from the library a chance to arrive after the unload, where
            // they must neither show an ad nor pause the engine.
            Step(4);
            EXPECT_FALSE(ui.IsVisible("TestAds"));
            EXPECT_FALSE(engine->IsPaused());
        }
        Launch();
    }
}

TEST_F(TestAdsTest, EveryScreenFitsInEveryLanguage) {
    BootAndLoad();
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::German, SystemLanguage::Russian}) {
        const std::string suffix = "-" + EnumName(language);
        Core()->Local()->SetLanguage(language);
        // Russian comes last, so the changed screen size does not affect the other languages'
        // pictures.
        if (language == SystemLanguage::Russian)
            Slot<Screen>().SetSize({900, 700});

        Ads()->SetBannerShown(true);
        StepFor(1);
        const IPromise<bool> result = Ads()->ShowRewardedWithLoadingWindow("shop");
        // A few frames only, to catch the loading window before the ad covers it.
        Step(14);
        ui.Screenshot("ad-loading" + suffix);
        StepFor(2);
        ui.Screenshot("ad-rewarded" + suffix);
        ui.WaitFor("RewardedTestAd/Earned");
        ui.Screenshot("ad-earned" + suffix);
        WatchRewardedAd(ui);
        EXPECT_TRUE(Await(result));

        const IPromise<> interstitial = Ads()->ShowInterstitial("");
        StepFor(1);
        ui.Screenshot("ad-interstitial" + suffix);
        ui.Tap("InterstitialTestAd/Continue");
        EXPECT_TRUE(Resolves(interstitial));
    }
}

} // namespace
} // namespace QuenvarFramework
