// What stands on `IAdsManager`: the mediator, the loading window and the latency reporter.

#include "ads-analytics/AdsFixture.h"
#include "ads-analytics/QuenvarFramework.Ads/AdLoadingWindow.h"
#include "ads-analytics/QuenvarFramework.Ads/AdsManagerBase.h"
#include "engine/base/Time.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using Support::FakeHttp;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;
using Result = RewardedShowResult;

// One flag answers all three readiness questions, and the show calls are noted in order. Their
// promises stay open: a test settles a rewarded show through its entry in shows, which shares its
// state with the returned promise, while the other two kinds are never settled.
struct FakeAds : AdsManagerBase {
    bool IsRewardedReady() override { return ready; }
    bool IsInterstitialReady() override { return ready; }
    bool IsBannerEnabled() const override { return ready; }
    void SetBannerShown(bool shown) override { bannerShown_.SetValue(shown); }

    IPromise<Result> ShowRewarded(const std::string& placement) override {
        calls.push_back("rewarded " + placement);
        return shows.emplace_back(Promise<Result>::Create());
    }
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placement) override {
        calls.push_back("window " + placement);
        return Promise<bool>::Create();
    }
    IPromise<> ShowInterstitial(const std::string& placement) override {
        calls.push_back("interstitial " + placement);
        return Promise<>::Create();
    }

    bool ready = false;
    std::vector<std::string> calls;
    std::vector<Promise<Result>> shows;
};

struct FirstAds : FakeAds {};
struct SecondAds : FakeAds {};

class MediatorTest : public AdsFixture {
protected:
    MediatorTest() { TypeRegistry::Add<FirstAds, SecondAds>("Tests"); }

    // Builds the JSON list in the order given, which is the order of preference among managers
    // that are ready, with a comma before each entry but the first. Events are recorded after
    // Boot, when the mediator exists.
    void Start(const std::vector<std::string>& managers) {
        std::string links;
        for (const std::string& manager : managers)
            links += Format(R"({0}{{"implementationType": "{1}", "interfaceType": "IAdsManager"}})",
                            links.empty() ? "" : ",", manager);
        AddModule("AdsMediator", "IAdsManager", WriteConfig("AdsMediatorConfig", R"("adManagers": [)" + links + "]"));
        Boot();
        RecordEvents();
    }
};

TEST_F(MediatorTest, ARequestGoesToTheFirstManagerThatCanServeIt) {
    // The one in the middle has no configuration, and so fails.
    Start({"FirstAds", "AdmobAdsManager", "SecondAds"});
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("needs an AdmobConfig")));
    FakeAds& first = *Module<FirstAds>();
    FakeAds& second = *Module<SecondAds>();

    EXPECT_FALSE(Ads()->IsRewardedReady() || Ads()->IsInterstitialReady() || Ads()->IsBannerEnabled());
    EXPECT_EQ(Await(Ads()->ShowRewarded("none")), Result::NotReady);
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("none")), "");
    // Unlike the two calls before, this one goes to the first manager although none is ready; it
    // appears there as "window none".
    Ads()->ShowRewardedWithLoadingWindow("none");

    second.ready = true;
    EXPECT_TRUE(Ads()->IsRewardedReady() && Ads()->IsInterstitialReady() && Ads()->IsBannerEnabled());
    Ads()->ShowRewarded("one");
    Ads()->ShowRewardedWithLoadingWindow("one");
    Ads()->ShowInterstitial("one");
    first.ready = true;
    Ads()->ShowRewarded("both");
    EXPECT_THAT(first.calls, ElementsAre("window none", "rewarded both"));
    EXPECT_THAT(second.calls, ElementsAre("rewarded one", "window one", "interstitial one"));

    Ads()->SetBannerShown(true);
    // Both are ready now, and the banner goes to the first alone. Events are not filtered that
    // way: one raised by the second manager still comes out of the mediator.
    EXPECT_TRUE(Ads()->BannerShown().Value() && first.BannerShown().Value() && !second.BannerShown().Value());
    second.OnRewardedAdLoadingFailed().Raise();
    EXPECT_THAT(events, ElementsAre("not loaded"));
}

TEST_F(MediatorTest, WithoutManagersAllFailsExceptInTheEditor) {
    Start({});
    Ads()->SetBannerShown(true);
    EXPECT_FALSE(Ads()->BannerShown().Value());
    EXPECT_FALSE(Await(Ads()->ShowRewardedWithLoadingWindow("p")));

    // Changed after Boot, so the mediator must read the platform at the time of the call.
    device->platform = DevicePlatform::Editor;
    EXPECT_TRUE(Await(Ads()->ShowRewardedWithLoadingWindow("p")));
    EXPECT_EQ(Await(Ads()->ShowRewarded("p")), Result::Success);
    EXPECT_TRUE(Resolves(Ads()->ShowInterstitial("p")));
    EXPECT_THAT(events, IsEmpty());
}

class OverFakeAds : public MediatorTest {
protected:
    void SetUp() override {
        MediatorTest::SetUp();
        AddModule("FirstAds", "IAdsManager");
        AddModule("AdsLogger", "IAdsLogger");
        Boot();
        ads = Module<FirstAds>();
    }

    Ref<FakeAds> ads;
};

class AdLoadingWindowTest : public OverFakeAds {
protected:
    IPromise<bool> Show(const std::string& placement, int retries = 5) {
        // The 2 is the wait between attempts in seconds, and retries is the number of attempts
        // allowed after the first.
        return Windows()->Show<AdLoadingWindow, AdLoadingWindow::Args, bool>({placement, 2, retries, ads});
    }

    // Steps until the window has asked for an ad, then takes the first open show and clears the
    // list, so the next call waits for a new attempt. If none came, at() throws, where [0] would
    // be undefined behaviour.
    Promise<Result> NextAttempt() {
        EXPECT_TRUE(StepUntil([&] { return !ads->shows.empty(); }));
        return std::exchange(ads->shows, {}).at(0);
    }
};

TEST_F(AdLoadingWindowTest, RetriesInRealTimeAsOftenAsItIsTold) {
    // Scaled time stands still, so a wait measured in it would never end; the next attempt must
    // come 2 s after the answer on the unscaled clock.
    Time::SetScale(0);
    const IPromise<bool> second = Show("p");
    NextAttempt().Resolve(Result::Error);
    const double answered = Time::UnscaledElapsed();
    NextAttempt().Resolve(Result::Success);
    EXPECT_NEAR(Time::UnscaledElapsed() - answered, 2, 0.05);
    EXPECT_TRUE(Await(second));

    const IPromise<bool> only = Show("p", 0);
    NextAttempt().Resolve(Result::NotReady);
    EXPECT_FALSE(Await(only));
    ui.WaitFor("PopUpWindow");
    EXPECT_FALSE(ui.IsVisible("AdLoadingWindow"));
    EXPECT_THAT(ads->calls, SizeIs(3));
}

TEST_F(AdLoadingWindowTest, HiddenBeforeItsResultItAnswersFalseAndStopsTrying) {
    const Action<> ways[] = {[&] { ui.Tap("AdLoadingWindow/Close"); }, [&] { ui.Back(); },
                             [] { Windows()->HideAll(); }};
    for (const Action<>& hide : ways) {
        const IPromise<bool> result = Show("p");
        NextAttempt().Resolve(Result::NotReady);
        hide();
        EXPECT_FALSE(Await(result));
        // Longer than the 2 s wait, so a retry that was still scheduled would show up in shows.
        StepFor(3);
        EXPECT_THAT(ads->shows, IsEmpty());
        EXPECT_THAT(Windows()->GetWindowStack(), IsEmpty());
    }
}

TEST_F(AdLoadingWindowTest, EachCallerGetsAnAnswerOfItsOwn) {
    Show("hidden");
    const Promise<Result> stale = NextAttempt();
    Windows()->HideAll();
    const IPromise<bool> takenOver = Show("first");
    const IPromise<bool> last = Show("last");
    EXPECT_FALSE(Await(takenOver));

    const Promise<Result> attempt = NextAttempt();
    // This late answer belongs to the hidden window and must not end the one now open, which waits
    // for its own. The window for "first" was replaced before its attempt began, so it has no
    // entry in calls.
    stale.Resolve(Result::Canceled);
    attempt.Resolve(Result::Success);
    EXPECT_TRUE(Await(last));
    EXPECT_THAT(ads->calls, ElementsAre("rewarded hidden", "rewarded last"));
}

class AdsLoggerTest : public OverFakeAds {
protected:
    static constexpr const char* Script = "ReportRewardedAdRequest";

    void Load(double seconds) {
        ads->OnRewardedAdRequested().Raise();
        Pass(seconds);
        ads->OnRewardedAdLoaded().Raise();
    }
    void Pass(double seconds) { StepFor(seconds, 0.25); }

    // Matches the start of the report and stops before the value of buildNumber. The counts are
    // cumulative: a load of 25 s counts under both 10 and 20.
    static auto Report(int requests, int after10, int after20, int after30, int after60) {
        return HasSubstr(Format(R"({{"requests":{0},"timeout10Sec":{1},"timeout20Sec":{2},"timeout30Sec":{3},)"
                                R"("timeout60Sec":{4},"buildNumber":)",
                                requests, after10, after20, after30, after60));
    }
};

TEST_F(AdsLoggerTest, CountsEachThresholdOnceAndReportsAfterItsInterval) {
    Load(3);
    Load(25);
    ads->OnRewardedAdRequested().Raise(); // replaced before its first threshold
    Pass(5);
    ads->OnRewardedAdRequested().Raise();
    Pass(15);
    ads->OnRewardedAdLoadingFailed().Raise();
    ads->OnRewardedAdRequested().Raise(); // never answered
    Pass(70);
    // So far 3 + 25 + 5 + 15 + 70 = 118 s have passed, and no report is due yet.
    EXPECT_EQ(http->Count(Script), 0);

    // The device sleeps through this one: only the clock moves.
    ads->OnRewardedAdRequested().Raise();
    Time::SimulateClock(Time::UtcNow() + Duration::FromSeconds(31));
    Step();
    ads->OnRewardedAdLoaded().Raise();
    Pass(1);
    // Six requests were made. Past 10 s are those of 25, 15, 70 and 31 s, so 4; past 20 s the 15
    // drops out, so 3; past 30 s the 70 and 31 remain, so 2; past 60 s the 70 alone, so 1.
    EXPECT_THAT(backend.Reports(), ElementsAre(Report(6, 4, 3, 2, 1)));
}

TEST_F(AdsLoggerTest, OnlyWhatTheServerHasAcknowledgedIsForgotten) {
    // An unreadable reply is no acknowledgement, so the 11 s load stays counted and goes into the
    // next report.
    http->script = FakeHttp::When(Script, FakeHttp::Answer(200, "garbled"));
    Pass(125);
    Load(11);
    EXPECT_EQ(http->Count(Script), 1);

    http->script = FakeHttp::When(Script, FakeHttp::Delay(5));
    Pass(125);
    Load(1);
    Load(1); // while that report is on its way
    Pass(125);
    Load(1);
    Pass(6);
    // The first report holds the 11 s load and the 1 s load after it: 2 requests, 1 of them past
    // 10 s. The load made during the 5 s delay came too late for it, so it is kept and joins the
    // last one: 2 requests, none past 10 s.
    EXPECT_THAT(backend.Reports(), ElementsAre(Report(2, 1, 0, 0, 0), Report(2, 0, 0, 0, 0)));
}

} // namespace
} // namespace QuenvarFramework
