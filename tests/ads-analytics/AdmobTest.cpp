// The ad-network module over a library that the test drives by hand.

#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "ads-analytics/AdsFixture.h"
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobAdsManager.h"

#include <gmock/gmock.h>

#include <thread>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre, testing::Field, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;
using Result = RewardedShowResult;

// One ad as the test sees it. It inherits the module's callbacks, so the test plays the library by
// calling them on the record, in the order it likes.
struct AdRecord : Platform::AdCallbacks {
    std::string unitId = {};
    bool loaded = false;
    bool throwsOnShow = false;
    bool shown = false;
};

// Serves as full-screen ad and banner alike and keeps its state in the library's record, so a test
// can still look at an ad after the module has destroyed it.
struct FakeAd final : Platform::FullScreenAd, Platform::BannerAd {
    explicit FakeAd(AdRecord& own) : record(own) {}

    void Load() override {}
    bool IsLoaded() const override { return record.loaded; }
    void SetVisible(bool visible) override { record.shown = visible; }
    void Show() override {
        // Thrown before shown is set, so a failed show leaves the record unshown.
        if (record.throwsOnShow)
            throw Error("No surface");
        record.shown = true;
    }

    AdRecord& record;
};

struct FakeLibrary final : Platform::AdsLibrary {
    // Never reports that it is done; the first loads go out all the same.
    void Initialize(Action<>) override {}
    std::unique_ptr<Platform::FullScreenAd> CreateRewarded(const std::string& unit, Platform::AdCallbacks on) override {
        return std::make_unique<FakeAd>(rewarded.emplace_back(AdRecord{on, unit}));
    }
    std::unique_ptr<Platform::FullScreenAd> CreateInterstitial(const std::string& unit,
                                                               Platform::AdCallbacks on) override {
        return std::make_unique<FakeAd>(interstitials.emplace_back(AdRecord{on, unit}));
    }
    std::unique_ptr<Platform::BannerAd> CreateBanner(const std::string& unit, Platform::BannerEdge where,
                                                     Platform::AdCallbacks on) override {
        edge = where;
        return std::make_unique<FakeAd>(banners.emplace_back(AdRecord{on, unit}));
    }

    // Deques, because adding at the end leaves references to the earlier records valid. Each
    // FakeAd holds such a reference, as do the tests.
    std::deque<AdRecord> rewarded;
    std::deque<AdRecord> interstitials;
    std::deque<AdRecord> banners;
    // Starts at the bottom, so that the banner test can see the module ask for the top.
    Platform::BannerEdge edge = Platform::BannerEdge::Bottom;
};

class AdmobTest : public AdsFixture {
protected:
    void OnLaunch() override {
        AdsFixture::OnLaunch();
        // Every launch gets a new library with no ads in it, provided before the module is booted.
        library = &Provide<Platform::AdsLibrary, FakeLibrary>();
    }

    void Start(const std::string& config = "") {
        // Module and config must be in place before Boot. Recording begins after it, so the first
        // load's request is not among the events.
        AddModule("AdmobAdsManager", "IAdsManager", WriteConfig("AdmobConfig", config));
        Boot();
        RecordEvents();
    }

    void FinishLoad(std::deque<AdRecord>& ads, int count = 1) {
        for (; count > 0; --count) {
            // Answers the newest ad, then steps a frame so that the module can request the next.
            // That one is the last in the deque on the following round, so a count of 3 completes
            // three loads in a row.
            ads.back().loaded = true;
            ads.back().onLoaded();
            Step();
        }
    }

    Ref<FakeLibrary> library;
};

TEST_F(AdmobTest, TheRewardedCacheFillsOneLoadAtATimeAndRetriesFailures) {
    Start();
    EXPECT_EQ(Await(Ads()->ShowRewarded("early")), Result::NotReady);
    // One request, though the cache holds three: the next waits until this one is answered.
    ASSERT_THAT(library->rewarded, SizeIs(1));

    library->rewarded[0].onFailedToLoad("No fill");
    library->interstitials[0].onFailedToLoad("No fill");
    // A failed load is tried again after five seconds, so 4.9 must show nothing new and the 0.3
    // after it brings the retry.
    StepFor(4.9);
    EXPECT_THAT(TakeEvents(), ElementsAre("attempt early", "failed_to_load [] No fill", "not loaded"));
    StepFor(0.3);
    FinishLoad(library->rewarded, 3);
    FinishLoad(library->interstitials);
    StepFor(10);
    // Each load is heard of before the next is requested, so that the latency reporter times the right one.
    EXPECT_THAT(TakeEvents(), ElementsAre("requested", "loaded", "requested", "loaded", "requested", "loaded"));
    // The failed one and the loaded one. Interstitials are kept one at a time, so ten more seconds
    // bring no third.
    EXPECT_THAT(library->interstitials, SizeIs(2));
    EXPECT_TRUE(Ads()->IsInterstitialReady());

    Ads()->ShowRewarded("oldest first");
    // Index 0 failed, so 1 is the oldest of the three loaded. Showing it frees a place, and the
    // fifth request follows at once.
    EXPECT_TRUE(library->rewarded[1].shown);
    EXPECT_THAT(library->rewarded, SizeIs(5));
}

TEST_F(AdmobTest, ALoadThatIsNeverAnsweredFailsAfterItsTimeOut) {
    Start();
    // The time limit is 60 seconds by default: nothing at 59.9, a failure just after.
    StepFor(59.9);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    StepFor(0.2);
    EXPECT_THAT(TakeEvents(), ElementsAre("failed_to_load [] No answer in 60 s", "not loaded"));
    StepFor(5);
    ASSERT_THAT(library->rewarded, SizeIs(2));
    ASSERT_THAT(library->interstitials, SizeIs(2));

    // Should the lost load answer after all, that is not taken for the one that replaced it.
    library->rewarded[0].loaded = true;
    library->rewarded[0].onLoaded();
    // A late failure must not start another retry either, which is why the count of interstitials
    // is still two further down.
    library->interstitials[0].onFailedToLoad("Late");
    Step();
    EXPECT_FALSE(Ads()->IsRewardedReady());
    FinishLoad(library->rewarded);
    FinishLoad(library->interstitials);
    EXPECT_TRUE(Ads()->IsRewardedReady() && Ads()->IsInterstitialReady());
    EXPECT_THAT(library->interstitials, SizeIs(2));
    TakeEvents();

    Launch();
    Start(R"("loadTimeout": 0)");
    StepFor(300);
    EXPECT_THAT(TakeEvents(), IsEmpty()) << "0 waits for ever";
}

TEST_F(AdmobTest, ALoadThatTimesOutIsReportedAsLaterThanAMinute) {
    AddModule("AdsLogger", "IAdsLogger");
    // A cache of one keeps the logger to a single load at a time.
    Start(R"("rewardedCacheSize": 1)");
    StepFor(200, 0.25);
    // The one request counts under all four limits, so the module must not give up on the load
    // before the logger has passed its 60 seconds.
    EXPECT_THAT(backend.Reports(), ElementsAre(HasSubstr(R"("requests":1,"timeout10Sec":1,"timeout20Sec":1,)"
                                                         R"("timeout30Sec":1,"timeout60Sec":1,)")));
}

TEST_F(AdmobTest, HowARewardedShowEnds) {
    // Before changes the loaded ad ahead of the show, after plays the library's calls once it is
    // open, and events lists what is heard from then on.
    struct Case {
        Action<AdRecord&> before;
        Action<AdRecord&> after;
        Result result;
        std::vector<std::string> events;
    };
    const auto close = [](AdRecord& ad) { ad.onClosed(); };
    const auto fail = [](AdRecord& ad) { ad.onFailedToShow("Lost"); };
    // Builds an ending that earns the reward first and then closes or fails.
    const auto earnAnd = [](Action<AdRecord&> end) { return [end](AdRecord& ad) { ad.onRewardEarned(), end(ad); }; };
    const Case cases[] = {
        {{}, earnAnd(close), Result::Success, {"resolved", "closed p", "earned p"}},
        {{}, close, Result::Canceled, {"resolved", "closed p"}},
        {{},
         [](AdRecord& ad) { ad.onClosed(), ad.onRewardEarned(); },
         Result::Success,
         {"resolved", "closed p", "earned p"}},
        {{}, fail, Result::Error, {"failed_showing [p] Lost", "resolved", "closed p"}},
        {{}, earnAnd(fail), Result::Success, {"failed_showing [p] Lost", "resolved", "closed p", "earned p"}},
        {[](AdRecord& ad) { ad.throwsOnShow = true; }, {}, Result::Error, {"resolved", "closed p"}},
        {[](AdRecord& ad) { ad.loaded = false; }, {}, Result::NotReady, {"resolved", "closed p"}},
    };
    Start(R"("rewardedCacheSize": 1)");
    for (const Case& expected : cases) {
        // Names the row of the table when a check fails.
        SCOPED_TRACE(&expected - cases);
        FinishLoad(library->rewarded);
        AdRecord& ad = library->rewarded.back();
        expected.before(ad);
        const IPromise<Result> show = Ads()->ShowRewarded("p");
        // Drops what was raised inside ShowRewarded itself, the attempt among others, so the lists
        // start with what follows the call.
        events.clear();
        show.Done([&](Result) { events.emplace_back("resolved"); });
        expected.after(ad);
        EXPECT_EQ(Await(show), expected.result);
        // The load that refills the cache comes at its own time and is not what the table is
        // about.
        std::erase(events, "requested");
        EXPECT_EQ(events, expected.events);
        // However the show ended, its ad is used up and a new one must have been requested.
        EXPECT_NE(&library->rewarded.back(), &ad);
    }
}

TEST_F(AdmobTest, AShowIsNeverMistakenForTheOneBeforeIt) {
    Start();
    FinishLoad(library->rewarded, 3);
    const IPromise<Result> first = Ads()->ShowRewarded("a");
    const IPromise<Result> second = Ads()->ShowRewarded("b");
    // Starting the second show settles the first at once, as Canceled.
    ASSERT_FALSE(first.IsPending());
    EXPECT_EQ(Await(first), Result::Canceled);

    // The first ad calls back after it was given up. Its reward must not be credited to the show
    // now open.
    library->rewarded[0].onRewardEarned();
    library->rewarded[0].onClosed();
    Step(5);
    EXPECT_TRUE(second.IsPending());

    IPromise<Result> third;
    // Starts the next show from inside the handler of the one just ending, so the reward and the
    // end of "b" must not be carried over to "c".
    second.Done([&](Result) { third = Ads()->ShowRewarded("c"); });
    library->rewarded[1].onRewardEarned();
    library->rewarded[1].onClosed();
    EXPECT_EQ(Await(second), Result::Success);
    library->rewarded[2].onClosed();
    EXPECT_EQ(Await(third), Result::Canceled);
    std::erase_if(events, [](const std::string& e) { return !e.starts_with("closed") && !e.starts_with("earned"); });
    EXPECT_THAT(events, ElementsAre("closed a", "closed b", "earned b", "closed c"));
}

TEST_F(AdmobTest, HowAnInterstitialEnds) {
    Start();
    std::deque<AdRecord>& ads = library->interstitials;
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "Interstitial not ready");

    FinishLoad(ads);
    // The ad expires between loading and showing. It is spent all the same, and the next
    // FinishLoad answers its replacement.
    ads[0].loaded = false;
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "Interstitial not ready");

    FinishLoad(ads);
    ads[1].throwsOnShow = true;
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "No surface");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No surface")));

    FinishLoad(ads);
    const IPromise<> replaced = Ads()->ShowInterstitial("");
    FinishLoad(ads);
    ads[3].loaded = false; // a show that does not happen leaves the one on the screen alone
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "Interstitial not ready");
    // The third ad is still open: the failed attempt must neither settle its promise nor take its
    // place.
    EXPECT_TRUE(replaced.IsPending());
    EXPECT_FALSE(ads[3].shown);

    FinishLoad(ads);
    const IPromise<> shown = Ads()->ShowInterstitial("");
    // Only now, when the fifth ad really opens, is the earlier promise rejected.
    EXPECT_EQ(Rejection(replaced), "Interstitial was replaced by another");
    EXPECT_THAT(events, IsEmpty());
    ads[4].onClosed();
    EXPECT_TRUE(Resolves(shown));
    EXPECT_THAT(events, ElementsAre("interstitial"));
    // Five ads were used, one for each attempt after the first, and a sixth is loading.
    EXPECT_THAT(ads, SizeIs(6));
}

TEST_F(AdmobTest, TheBannerNeedsItsSwitchAndUsesTheConfiguredUnit) {
    Start();
    Ads()->SetBannerShown(true);
    // The wish is remembered even though the config, which has banners off by default, lets none
    // be created.
    EXPECT_TRUE(Ads()->BannerShown().Value());
    EXPECT_THAT(library->banners, IsEmpty());

    Launch();
    // The configured unit counts only with test ads turned off.
    Start(R"("showBanner": true, "useTestAds": false, "androidConfig": {"bannerUnitId": "mine"})");
    int changes = 0;
    Module<AdmobAdsManager>()->OnBannerStateChanged().Subscribe([&] { ++changes; });
    Ads()->SetBannerShown(false);
    EXPECT_THAT(library->banners, IsEmpty());
    Ads()->SetBannerShown(true);
    ASSERT_THAT(library->banners, ElementsAre(Field(&AdRecord::unitId, "mine")));
    EXPECT_EQ(library->edge, Platform::BannerEdge::Top);

    library->banners[0].onFailedToLoad("No fill");
    // A failed banner is replaced after three seconds: none at 2.9, a second one by 3.2.
    StepFor(2.9);
    EXPECT_THAT(library->banners, SizeIs(1));
    StepFor(0.3);
    ASSERT_THAT(library->banners, SizeIs(2));
    library->banners[1].onOpening();
    Step();
    EXPECT_EQ(changes, 3);
}

TEST_F(AdmobTest, InTheEditorNothingLoadsAndRewardsAreFree) {
    device->platform = DevicePlatform::Editor;
    // Leaves the application without a windows manager, so the loading window cannot open. That is
    // logged once and the reward is still given.
    AddModule("", "IWindowsManager");
    Start();
    EXPECT_TRUE(Ads()->IsRewardedReady());
    EXPECT_TRUE(Await(Ads()->ShowRewardedWithLoadingWindow("p")));
    EXPECT_EQ(log.Count("IWindowsManager or AdLoadingWindow not found"), 1);
    EXPECT_THAT(events, ElementsAre("attempt p", "earned p"));
    // Only rewards are free here; an interstitial is refused as on a device without a loaded ad.
    EXPECT_EQ(Rejection(Ads()->ShowInterstitial("")), "Interstitial not ready");
    EXPECT_THAT(library->rewarded, IsEmpty());
}

TEST_F(AdmobTest, ALibraryThatNeverRestsMayOutliveTheApplication) {
    Start();
    int failures = 0;
    // The library calls from its own thread, but listeners must be called on the main one. That is
    // also why failures can be a plain int.
    Ads()->OnRewardedError().Subscribe([&, main = std::this_thread::get_id()](const RewardedAdErrorArgs&) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        ++failures;
    });
    // A failure to show, since the module ignores every answer to a load but the first.
    std::atomic<int> calls = 0;
    // The thread keeps its own copy of the callback, so it can go on calling when the application
    // is gone. It is declared after calls and therefore stopped and joined before that counter is
    // destroyed.
    const std::jthread thread([&calls, fail = library->rewarded[0].onFailedToShow](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++calls) {
            fail("No fill");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    while (failures < 10)
        Step();

    // From inside the timer's queue, which is locked meanwhile, and after the library has called once more.
    int heard = 0;
    Core()->Timer()->WaitForMainThread().Done([&] {
        // With a call about every 200 microseconds, five milliseconds are enough for the library
        // to call while the queue is locked.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        App<>::Unload();
        heard = failures;
    });
    Step();
    // Waits for 20 more calls after the unloading; not one of them may reach the listener.
    for (const int end = calls + 20; calls < end;)
        Step();
    EXPECT_EQ(failures, heard);
}

TEST_F(AdmobTest, AShowWhoseListenerUnloadsTheApplicationOpensNothing) {
    Start();
    FinishLoad(library->rewarded);
    // The listener runs between the request to show and the opening of the ad, so the module must
    // notice that it was unloaded before it goes on.
    Ads()->OnRewardedShowStarted().Subscribe([](const std::string&) { App<>::Unload(); });
    Ads()->ShowRewarded("last");
    Step(2);
    EXPECT_FALSE(library->rewarded[0].shown);
}

} // namespace
} // namespace QuenvarFramework
