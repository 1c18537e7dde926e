/*
 * Plays a host game that talks to the SDK through the static Vantrel calls, from the first Init to
 * spending, quests and ads. Each test prepares what the boot will read (consent, platform, config
 * or replaced modules), starts the SDK where it needs to, and judges by return values, the fake
 * HTTP traffic and the error log. Operations that return a promise report failure by rejecting it,
 * while the others throw, answer false or just log, and the tests pin which does which.
 */
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Modules/BaseModuleManifest.h"
#include "engine/assets/Resources.h"
#include "support/sdk/SdkTest.h"

#include <gmock/gmock.h>

namespace {
using namespace VantrelSDK;
using Support::FakeHttp;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Facade = Support::SdkTest;

// The callback of the first Init comes last, once Initialized is true. Those added later run
// before it, while that is still false, and one added from inside a callback takes its place
// behind "queued".
TEST_F(Facade, StartsOnceAndCallsBackInOrder) {
    GiveConsent();
    std::vector<std::string> calls;
    // The returned callback copies who, since the parameter is gone by the time it runs, and
    // records the state seen at that moment.
    const auto note = [&](const char* who) {
        return [&, who] {
            calls.push_back(Format("{0} {1} {2}", who, Vantrel::Initialized(), Vantrel::Connected().Value()));
        };
    };
    Vantrel::OnInitialize().Subscribe(note("host"));
    Vantrel::Init(note("first"));
    // A throwing callback costs one logged error and must not keep the callbacks after it from
    // running.
    Vantrel::Init([] { throw Error("A host's mistake"); });
    Vantrel::Init(note("queued"));
    Vantrel::Init([&] { Vantrel::Init(note("nested")); });
    ASSERT_TRUE(StepUntil(Vantrel::Initialized));
    EXPECT_EQ(engine->TargetFrameRate(), 90);
    EXPECT_EQ(device->sleepTimeout, Device::NeverSleep);

    // Once started, Init runs its callback before it returns: no frame passes between this call
    // and the check.
    Vantrel::Init(note("late"));
    EXPECT_THAT(calls, testing::ElementsAre("host False False", "queued False False", "nested False False",
                                            "first True True", "late True True"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("A host's mistake")));
    EXPECT_EQ(http->Count("LoginWithCustomID"), 1);
    EXPECT_TRUE(Vantrel::IsLive().Value());
}

TEST_F(Facade, EveryLinkOfTheManifestButTheHostsTwoBecomesAModule) {
    StartSdk();
    const std::vector<ModuleLink> links = Resources::Load<BaseModuleManifest>("ModuleManifest")->GetModuleLinks();
    // A link added to or taken from the shipped manifest changes this count.
    EXPECT_EQ(links.size(), 21U);
    for (const ModuleLink& link : links)
        EXPECT_TRUE(Core()->GetModule<IModule>(link)) << link.ToString();
}

TEST_F(Facade, TheReferrerProviderIsThePlatformsOwn) {
    for (const auto& [platform, provider] : {std::pair{DevicePlatform::Android, "AndroidReferrerProvider"},
                                             {DevicePlatform::IPhone, "ReferrerProviderIOS"}}) {
        Launch();
        // Set between Launch and StartSdk, so that the boot already sees the platform under test.
        device->platform = platform;
        StartSdk();
        EXPECT_EQ(InstanceOf(*Module<IInstallReferrerProvider>()).type->Name(), provider);
    }
}

TEST_F(Facade, RefusesCallsThatComeTooEarly) {
    for (const IPromise<>& call :
         {Vantrel::IncrementQuest("test_quest", 1), Vantrel::IncrementAchievement("a", 1),
          Vantrel::ClaimQuestReward("a"), Vantrel::ClaimAchievementReward("a"), Vantrel::CompleteOfferWallAction("a")})
        EXPECT_EQ(Rejection(call), Vantrel::NOT_INITIALIZED_ERROR);
    // Keplets has no promise to reject, so the same message arrives as an exception.
    EXPECT_THAT(Vantrel::Keplets, ThrowsMessage<Error>(testing::StrEq(Vantrel::NOT_INITIALIZED_ERROR)));
    EXPECT_THAT(Vantrel::Reconnect, ThrowsMessage<Error>(HasSubstr("Cannot reconnect")));
    EXPECT_THAT(Vantrel::OpenInterface, ThrowsMessage<Error>(HasSubstr("VantrelApp is not created")));
}

TEST_F(Facade, AFailedBootIsReportedAndCanBeTriedAgain) {
    WriteConfig("BootConfig", R"("modulesManifest": {"Path": "Later"})");
    std::string failure;
    // The failure is delivered inside Init, as the message is read with no frame in between.
    Vantrel::Init([] { ADD_FAILURE(); }, [&](const ErrorPtr& error) { failure = error->Message(); });
    EXPECT_EQ(failure, "Setup is invalid.");
    EXPECT_EQ(log.TakeErrors().size(), 2U);

    // Repairs the loaded config object, not the file, which still names "Later". The second start
    // works because it reads this same object.
    Resources::Load<BootConfig>("Configs/BootConfig")->modulesManifest = BootConfig().modulesManifest;
    StartSdk();
}

TEST_F(Facade, WithoutItsModuleAnOperationFailsClearly) {
    // The modules are taken out before the start, since the boot is what creates them.
    for (const char* field : {"progress", "wallet", "script", "ads", "rateUs", "offerWallReceiver", "adsLogger",
                              "analytics", "customOfferWall"})
        ReplaceModule(field);
    StartSdk();
    EXPECT_EQ(Rejection(Vantrel::IncrementQuest("test_quest", 1)), "Vantrel has no IProgressTracker module");
    EXPECT_EQ(Rejection(Vantrel::SpendKeplets(1)), "Vantrel has no ICloudScriptManager module");
    EXPECT_EQ(Rejection(Vantrel::ShowInterstitialAfterRewardedAdRefused()), "Vantrel has no IAdsManager module");
    for (const Action<>& call : std::initializer_list<Action<>>{[] { Vantrel::Keplets(); }, [] { Vantrel::IsLive(); },
                                                                Vantrel::ShowRateUsWindow, Vantrel::OpenInterface})
        EXPECT_THAT(call, ThrowsMessage<Error>(HasSubstr("Vantrel has no")));

    // Without an ads module these calls answer false or do nothing, where those above reject or
    // throw.
    EXPECT_FALSE(Await(Vantrel::ShowRewardedAd({}, true)));
    Vantrel::SetBannerShown(true);
    EXPECT_FALSE(Vantrel::IsBannerShown().Value() || Vantrel::IsRewardedReady());
    Vantrel::ScheduleNotification("title", "text", 60);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(HasSubstr("Cannot get module <b>INotificationsManager</b>")));
}

TEST_F(Facade, SpendsOnlyWhatTheServerTakes) {
    StartSdk();
    EXPECT_TRUE(Await(Vantrel::SpendKeplets(30)));
    EXPECT_THAT(http->LastBody("SpendKeplets"), HasSubstr(R"("FunctionParameter":"{\"amount\":30}")"));
    // The balance is 100 - 30 = 70 by now, so 71 is one too many and must leave it untouched.
    EXPECT_FALSE(Await(Vantrel::SpendKeplets(71)));
    EXPECT_EQ(Vantrel::Keplets().Value(), 70);

    http->script = FakeHttp::When("SpendKeplets", FakeHttp::ScriptResult(R"({"code":200})"));
    EXPECT_TRUE(Await(Vantrel::SpendKeplets(1)));
    EXPECT_EQ(Vantrel::Keplets().Value(), 70) << "A reply without a wallet leaves the balance alone";
}

TEST_F(Facade, PassesOnTheTrackersUpdatesAndClaims) {
    StartSdk();
    int updates = 0;
    Vantrel::OnAchievementOrQuestUpdated().Subscribe([&] { ++updates; });
    ASSERT_TRUE(Resolves(Vantrel::IncrementAchievement("test_achievement", 1)));
    ASSERT_TRUE(Resolves(Vantrel::IncrementQuest("test_quest", 1000)));
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Vantrel::GetAchievementProgress("test_achievement").current, 1);
    ASSERT_TRUE(Resolves(Vantrel::ClaimQuestReward("test_quest")));
    // The balance starts at 100, so anything above that is the claimed reward.
    EXPECT_GT(Vantrel::Keplets().Value(), 100);
}

} // namespace
