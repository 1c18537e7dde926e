/*
 * Checks when an interstitial follows a refused or finished rewarded ad, and what is left once ads
 * are removed. A fake ads module settles its shows at once and appends each to a string, so a test
 * compares one line of text with the expected order. Tests set its flags between calls to make an
 * ad fail or go unrewarded.
 */
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "support/sdk/SdkTest.h"

#include <gmock/gmock.h>

namespace {
using namespace VantrelSDK;

/// Shows every ad at once, and notes it.
class InstantAds final : public Module, public IAdsManager {
public:
    static void Describe(TypeBuilder<InstantAds>& type) { type.Base<Module>().Implements<IAdsManager>(); }

    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placement) override {
        shown += "rewarded:" + placement + " ";
        return Promise<bool>::Resolved(rewards);
    }
    IPromise<> ShowInterstitial(const std::string& placement) override {
        // Written down before the outcome is decided, so a failed attempt is in the list too.
        shown += "interstitial:" + placement + " ";
        return hasInterstitial ? Promise<>::Resolved() : Promise<>::Rejected(MakeError("No fill"));
    }
    void SetBannerShown(bool show) override { banner_.SetValue(show); }
    const IStatefulEvent<bool>& BannerShown() const override { return banner_; }

    // The rest fills out the interface. Nothing here raises these events, so several accessors can
    // share one.
    IPromise<RewardedShowResult> ShowRewarded(const std::string&) override { return {}; }
    bool IsRewardedReady() override { return true; }
    bool IsInterstitialReady() override { return true; }
    bool IsBannerEnabled() const override { return true; }
    Event<const std::string&>& OnRewardedShowStarted() override { return placed_; }
    Event<const std::string&>& OnRewardedSuccessfully() override { return placed_; }
    Event<const std::string&>& OnRewardedClosed() override { return placed_; }
    Event<const std::string&>& OnRewardedAttemptToShow() override { return placed_; }
    Event<>& OnRewardedAdLoaded() override { return plain_; }
    Event<>& OnRewardedAdRequested() override { return plain_; }
    Event<>& OnRewardedAdLoadingFailed() override { return plain_; }
    Event<>& OnInterstitialWatched() override { return plain_; }
    Event<const RewardedAdErrorArgs&>& OnRewardedError() override { return failed_; }

    std::string shown;
    bool rewards = true;
    bool hasInterstitial = true;

private:
    StatefulEvent<bool> banner_;
    Event<const std::string&> placed_;
    Event<> plain_;
    Event<const RewardedAdErrorArgs&> failed_;
};

class AdFrequency : public Support::SdkTest {
protected:
    /// The backend's players are from "US".
    void Start(const std::string& config) {
        // The type has to be registered and put in the module list before the start, and the
        // module is fetched after it.
        TypeRegistry::Add<InstantAds>("Tests");
        ReplaceModule("ads", "InstantAds", "IAdsManager");
        WriteConfig("VantrelConfig", config);
        StartSdk();
        ads = Module<InstantAds>();
    }

    std::string TakeShown() { return std::exchange(ads->shown, {}); }

    Ref<InstantAds> ads;
};

TEST_F(AdFrequency, EverySecondRefusalBringsAnInterstitialWhichIsOwedUntilItShows) {
    // With a frequency of 2 the first refusal gives 1/2 and the second is due. That show fails, so
    // the third refusal tries again; its success starts the count over at 1/2. The list holds both
    // attempts.
    Start(R"("defaultInterstitialsConfig": {"adFrequencyAfterRewardedAdRefused": 2})");
    const auto refuse = [] { return Vantrel::ShowInterstitialAfterRewardedAdRefused("shop"); };
    EXPECT_EQ(Rejection(refuse()), "Frequency counter is in progress. 1/2. Skipping...");
    ads->hasInterstitial = false;
    EXPECT_EQ(Rejection(refuse()), "No fill");
    ads->hasInterstitial = true;
    EXPECT_TRUE(Resolves(refuse()));
    EXPECT_EQ(Rejection(refuse()), "Frequency counter is in progress. 1/2. Skipping...");
    EXPECT_EQ(TakeShown(), "interstitial:shop interstitial:shop ");
}

TEST_F(AdFrequency, AnInterstitialAfterARewardedAdNeverChangesItsResult) {
    Start(R"("defaultInterstitialsConfig": {"adFrequencyAfterRewardedAd": 2})");
    EXPECT_TRUE(Await(Vantrel::ShowRewardedAd("a", false)));
    // The ad shown with false is not counted: b is the first and c the second, which brings an
    // interstitial that fails. The next ad is due again even though it gives no reward, and its
    // empty placement becomes general_ad. After that show, d counts as one.
    EXPECT_TRUE(Await(Vantrel::ShowRewardedAd("b", true)));
    ads->hasInterstitial = false;
    EXPECT_TRUE(Await(Vantrel::ShowRewardedAd("c", true)));
    ads->hasInterstitial = true;
    ads->rewards = false;
    EXPECT_FALSE(Await(Vantrel::ShowRewardedAd({}, true)));
    EXPECT_FALSE(Await(Vantrel::ShowRewardedAd("d", true)));
    EXPECT_EQ(TakeShown(),
              "rewarded:a rewarded:b rewarded:c interstitial:c rewarded:general_ad interstitial:general_ad "
              "rewarded:d ");
}

TEST_F(AdFrequency, AListedCountryHasItsOwnFrequencies) {
    Start(R"("customCountries": ["DE", "US"],
             "customInterstitialsConfig": {"adFrequencyAfterRewardedAdRefused": 0, "adFrequencyAfterRewardedAd": 0})");
    EXPECT_EQ(Rejection(Vantrel::ShowInterstitialAfterRewardedAdRefused()), "Frequency counter is zero. Skipping...");
    Vantrel::ShowRewardedAd("a", true);
    // Case matters in the country list: "us" does not match the player's "US", so the default
    // frequencies apply and b is followed by an interstitial.
    Vantrel::Config()->customCountries = {"us"};
    Vantrel::ShowRewardedAd("b", true);
    EXPECT_EQ(TakeShown(), "rewarded:a rewarded:b interstitial:b ");
}

TEST_F(AdFrequency, WithoutAUsableConfigurationEveryRefusalBringsAnInterstitial) {
    Start(R"("defaultInterstitialsConfig": "none")");
    // A string where an object is expected leaves no configuration at all, and the refusal then
    // brings an ad right away.
    ASSERT_FALSE(Vantrel::Config());
    EXPECT_TRUE(Resolves(Vantrel::ShowInterstitialAfterRewardedAdRefused()));
    log.TakeErrors();
}

TEST_F(AdFrequency, RemovedAdsLeaveOnlyTheRewardedOnes) {
    Start("");
    Vantrel::SetBannerShown(true);
    bool removed = true;
    // The function is asked again later, so changing the variable takes effect without another
    // call. Setting it also takes down a banner that is up.
    Vantrel::SetAdsRemoved([&] { return removed; });
    EXPECT_FALSE(Vantrel::IsBannerShown().Value());
    Vantrel::SetBannerShown(true);
    EXPECT_FALSE(Vantrel::IsBannerShown().Value());
    EXPECT_EQ(Rejection(Vantrel::ShowInterstitial()), "Ads are removed!");
    // The rewarded ad still runs, but the interstitial that could follow it is left out.
    EXPECT_TRUE(Await(Vantrel::ShowRewardedAd("a", true)));
    removed = false;
    EXPECT_TRUE(Resolves(Vantrel::ShowInterstitial("b")));
    EXPECT_EQ(TakeShown(), "rewarded:a interstitial:b ");
}

} // namespace
