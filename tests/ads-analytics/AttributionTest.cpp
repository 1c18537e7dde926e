// The analytics hub, the referrer providers and the offer-wall receiver.

#include "QuenvarFramework.Core/Contracts/IInstallReferrerProvider.h"
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "ads-analytics/AdsFixture.h"
#include "ads-analytics/QuenvarFramework.AnalyticsHub/AnalyticsWrapper.h"
#include "ads-analytics/QuenvarFramework.OfferWallReceiver/OfferWallReceiver.h"
#include "engine/assets/Resources.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "platform/referrer/InstallReferrer.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using Support::FakeHttp;
using testing::Contains, testing::ElementsAre, testing::FieldsAre, testing::Gt, testing::HasSubstr, testing::SizeIs;

/// Writes what it hears to the log, between the hub's own lines.
struct EchoWrapper : AnalyticsWrapper {
    // Throws before it echoes, so a broken wrapper leaves no line of its own and the exception
    // reaches the hub.
    void LogFirstPurchase(const std::string& product) override {
        if (throws)
            throw Error("Broken wrapper");
        Echo("first " + product);
    }
    void LogPurchase(const std::string& product, const std::string& currency, double price,
                     const std::string& id) override {
        Echo(Format("{0} {1} {2} {3}", product, currency, price, id));
    }
    void LogFirstAdWatched(const std::string& placement) override { Echo("first " + placement); }
    void LogRewardedVideoSuccess(const std::string& placement) override { Echo(placement); }
    void LogRewardedVideoError(const std::string& placement, const std::string& type,
                               const std::string& code) override {
        Echo(Format("{0} {1} {2}", placement, type, code));
    }
    void Echo(const std::string& text) const { Log::Info(Owner().Name() + ": " + text); }

    bool throws = false;
};

class AnalyticsHubTest : public AdsFixture {
protected:
    AnalyticsHubTest() {
        TypeRegistry::Add<EchoWrapper>("Tests");
        // Two active wrappers and an inactive one: the expected lines name A and B, in the order
        // of the children, and would show Off as well if the hub forwarded to it.
        WriteAsset("Hub.json", R"({"components": {"AnalyticsHub": {}}, "children": [
            {"name": "A", "components": {"EchoWrapper": {}}}, {"name": "B", "components": {"EchoWrapper": {}}},
            {"name": "Off", "active": false, "components": {"EchoWrapper": {}}}]})");
        AddModule("AdmobAdsManager", "IAdsManager", "Configs/AdmobConfig");
        AddModule("AnalyticsHub", "IAnalyticsManager", "", "Hub");
    }

    // Remembers how many lines there are, runs the action and returns the tail, so lines of the
    // boot or an earlier run don't count. The log is copied once, because both iterators must come
    // from the same vector.
    std::vector<std::string> LinesOf(const Action<>& action) {
        const auto before = std::ssize(log.Lines());
        action();
        const std::vector<std::string> lines = log.Lines();
        return {lines.begin() + before, lines.end()};
    }
};

TEST_F(AnalyticsHubTest, AdEventsAreLoggedAndForwardedAndTheFirstAdIsReportedOnceOnADevice) {
    const auto earn = [] { Ads()->OnRewardedSuccessfully().Raise("p"); };
    Boot();
    EXPECT_THAT(LinesOf(earn), ElementsAre("ANALYTICS REWARDED SUCCESS: p", "ANALYTICS FIRST REWARDED SUCCESS: p",
                                           "A: first p", "B: first p", "A: p", "B: p"));
    // A new run on the same device: the mark for the first ad is stored and outlasts it, so the
    // second run logs the success without the first lines.
    Launch();
    Boot();
    EXPECT_THAT(LinesOf(earn), ElementsAre("ANALYTICS REWARDED SUCCESS: p", "A: p", "B: p"));
    EXPECT_THAT(LinesOf([] {
                    Ads()->OnRewardedError().Raise({"q", "type", "text"});
                }),
                ElementsAre("ANALYTICS REWARDED ERROR: q", "A: q type text", "B: q type text"));
}

TEST_F(AnalyticsHubTest, AFirstPurchaseThatAWrapperBreaksIsReportedWithTheNext) {
    AddModule("", "IAdsManager");
    Boot();
    const auto buy = [] { Module<IAnalyticsManager>()->LogPurchase("gold", "EUR", 1.99, "t1"); };
    const Ref<EchoWrapper> wrapper = SceneObject::FindByName("A")->GetComponent<EchoWrapper>();
    wrapper->throws = true;
    // The exception at A ends the forwarding before B is reached and before the mark is stored;
    // that is why the next purchase is again a first one.
    EXPECT_THROW(buy(), Error);
    EXPECT_EQ(log.Count("B: "), 0);

    wrapper->throws = false;
    EXPECT_THAT(LinesOf(buy), Contains("B: first gold"));
    EXPECT_EQ(Slot<Preferences>().GetInt("MadePurchase"), 1);
    EXPECT_THAT(LinesOf(buy),
                ElementsAre("ANALYTICS PURCHASE EVENT: gold", "A: gold EUR 1.99 t1", "B: gold EUR 1.99 t1"));
}

TEST_F(AnalyticsHubTest, TheRemoteSwitchComesFromTheBackendElseFromTheLocalCopy) {
    AddModule("AnalyticsHub", "IAnalyticsManager", "", "Modules/AnalyticsHub");
    Boot();
    StepFor(1);
    EXPECT_EQ(log.Count("Appsflyer is disabled. Ignoring..."), 1);
    EXPECT_EQ(log.Count("Tenjin config loaded: enabled: False. Log custom events: False"), 1);
    EXPECT_EQ(log.Count("Tenjin is disabled"), 0);

    // The stored copy is written before the relaunch and the backend stops before Boot, so the
    // second boot has the copy to go on and no backend to ask.
    Slot<Preferences>().SetString("TenjinConfig", R"({"enabled":true})");
    Launch();
    backend.Stop();
    Boot();
    StepFor(1);
    EXPECT_EQ(log.Count("Tenjin is disabled. Ignoring..."), 1);
}

class ReferrerTest : public AdsFixture {
protected:
    // Launch comes first, so that a test can call this again for another provider. The answer is
    // set before Boot, and the default one has an empty referrer, which the Android provider
    // rejects.
    void Start(const char* provider, const Platform::InstallReferrerInfo& answer = {}) {
        Launch();
        AddModule("", "ICloudAuthentication");
        AddModule("", "ICloudConfigManager");
        AddModule("", "IWalletManager");
        AddModule(provider, "IInstallReferrerProvider");
        Slot<Platform::InstallReferrerSettings>().answer = answer;
        Boot();
    }

    static IPromise<ReferrerInfo> Ask() { return Module<IInstallReferrerProvider>()->GetReferrer(); }
};

TEST_F(ReferrerTest, EachRequestIsAnsweredOnceAndLeavesNoHandler) {
    Start("AndroidReferrerProvider", {"campaign=7", DateTime::FromUnixSeconds(1), DateTime::FromUnixSeconds(2)});
    const IPromise<ReferrerInfo> first = Ask();
    const ReferrerInfo second = Await(Ask());
    EXPECT_EQ(Await(first).referrer, "campaign=7");
    EXPECT_EQ(second.clickTime.UnixSeconds(), 1);
    EXPECT_EQ(second.installTime.UnixSeconds(), 2);

    // With the answer known, a later request is resolved on return, without a step in between. It
    // still logs the referrer, hence 3 lines for 3 requests, and no handler stays on onCollected.
    EXPECT_EQ(Ask().CurrentState(), PromiseState::Resolved);
    EXPECT_EQ(log.Count("AndroidReferrerProvider referrer: campaign=7"), 3);
    EXPECT_EQ(Slot<Platform::InstallReferrer>().onCollected.Count(), 0U);

    Start("ReferrerProviderIOS");
    EXPECT_EQ(Await(Ask()).referrer, "organic");
    // The iOS provider gives the current moment as the install time. Exact equality needs a clock
    // that stands still between the answer and the comparison.
    EXPECT_EQ(Await(Ask()).installTime, Time::UtcNow());
}

TEST_F(ReferrerTest, AnErrorOrAnEmptyReferrerRejects) {
    Start("AndroidReferrerProvider", {.referrer = "campaign=7", .error = "No service", .isException = true});
    EXPECT_EQ(Rejection(Ask()), "No service");
    Start("AndroidReferrerProvider");
    EXPECT_EQ(Rejection(Ask()), "Empty referrer");
    // The log spans both launches. For the empty referrer the middle line is blank, since that
    // answer carries no error text.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Deferred Deep Link Error!\nNo service\nIs Exception: True",
                                              "Deferred Deep Link Error!\n\nIs Exception: False"));
}

/// A gateway that credits everything inside the call.
struct InstantScripts : Module, ICloudScriptManager {
    static void Describe(TypeBuilder<InstantScripts>& type) { type.Base<Module>().Implements<ICloudScriptManager>(); }

    IPromise<CloudScriptResult<Engine::Value>> RunScript(const Type& reply, const std::string&, const RawJson&, bool,
                                                         bool) override {
        // The promise is resolved before it is returned, so what the receiver chains to it can run
        // inside its own pass over the pending actions.
        return Promise<CloudScriptResult<Engine::Value>>::Resolved(
            {FromJson(R"({"code":200})", reply), CloudScriptResponseCode::OK});
    }
};

struct HostOfferWall : Module, IOfferWall {
    static void Describe(TypeBuilder<HostOfferWall>& type) { type.Base<Module>().Implements<IOfferWall>(); }

    Event<>& OnWallClosed() override { return unused; }
    Event<>& OnWallOpened() override { return unused; }
    bool Show() override { return ++shows > 0; }
    const IStatefulEvent<bool>& IsOfferAvailable() const override { return available; }

    Event<> unused;
    StatefulEvent<bool> available;
    int shows = 0;
};

class OfferWallReceiverTest : public AdsFixture {
protected:
    static constexpr const char* Script = "CompleteOfferWallAction";

    OfferWallReceiverTest() {
        TypeRegistry::Add<InstantScripts, HostOfferWall>("Tests");
        AddModule("OfferWallReceiver", "IOfferWallReceiver");
    }

    static IPromise<> Complete(const std::string& id) { return Module<IOfferWallReceiver>()->CompleteOffer(id); }
    // The raw JSON, which the tests compare as text, so the order of its keys matters too.
    static std::string Cache() { return Slot<Preferences>().GetString("OfferWallCache"); }
};

TEST_F(OfferWallReceiverTest, AnActionIsCreditedOnceHoweverOftenItIsReported) {
    Boot();
    EXPECT_EQ(Cache(), R"({"completedOffers":[],"pendingOffers":[]})");
    const int before = Balance();
    std::vector<CompletedOffer> credited;
    Module<IOfferWallReceiver>()->OnOfferCompleted().Subscribe([&](const auto& offer) { credited.push_back(offer); });

    IPromise<> fromListener;
    // The second request for the same id comes before the first is answered and shares its
    // success, with a single script call. The one made from the listener is rejected, because the
    // action already counts as completed when the promise resolves.
    Complete("a").Done([&] { fromListener = Complete("a"); });
    EXPECT_TRUE(Resolves(Complete("a")));
    EXPECT_EQ(Rejection(fromListener), "Offer already completed");
    EXPECT_EQ(http->Count(Script), 1);
    ASSERT_THAT(credited, ElementsAre(FieldsAre("a", Gt(0))));

    Launch();
    Boot();
    EXPECT_EQ(Rejection(Complete("a")), "Offer already completed");
    EXPECT_EQ(Balance(), before + credited[0].reward);
}

TEST_F(OfferWallReceiverTest, AFailedActionIsResentUntilItIsCreditedEvenAfterARelaunch) {
    Boot();
    // The request itself succeeds here and the code in the reply says no, so the rejection carries
    // the script's own text; a refused connection below gives NoInternet. Both leave the action
    // pending.
    http->script = FakeHttp::When(Script, FakeHttp::ScriptResult(R"({"code":400,"error":"Not yet"})"));
    EXPECT_EQ(Rejection(Complete("a")), "Not yet");
    // One call at the start and resends at about 10 and 20 s make 3 within 25 s.
    StepFor(25, 0.1);
    EXPECT_EQ(http->Count(Script), 3);
    http->script = FakeHttp::When(Script, FakeHttp::Refuse());
    EXPECT_EQ(Rejection(Complete("b")), "NoInternet");
    EXPECT_EQ(Cache(), R"({"completedOffers":[],"pendingOffers":["a","b"]})");

    Launch();
    Boot();
    StepFor(30, 0.1);
    EXPECT_THAT(Cache(), HasSubstr(R"("pendingOffers":[])"));
    // Launch brings a fresh HTTP fake: the refusal is gone and the count begins at 0, so 2 is one
    // resend each for a and b.
    EXPECT_EQ(http->Count(Script), 2);
}

TEST_F(OfferWallReceiverTest, ManyRefusedActionsAreEachResentAboutOnceEveryTenSeconds) {
    Boot();
    http->script = FakeHttp::When(Script, FakeHttp::ScriptResult(R"({"code":400,"error":"Not yet"})"));
    // One a second, so that their first failures come apart.
    constexpr int Ids = 10;
    for (int id = 0; id < Ids; ++id) {
        Complete(std::to_string(id));
        StepFor(1, 0.1);
    }
    // The loop took 10 s, so this ends at 65 s, midway between the passes at 60 and 70 s, where a
    // small drift can't change the count: 10 ids, each sent 1 + 6 times, make 70.
    StepFor(55, 0.1);
    // Each sent once, then once by each pass, at 10, 20 ... 60 s.
    EXPECT_EQ(http->Count(Script), Ids * 7);
}

TEST_F(OfferWallReceiverTest, AnUnreadableCacheIsANewOneAndInstantAnswersSkipNothing) {
    AddModule("InstantScripts", "ICloudScriptManager");
    // Broken JSON costs one logged error, and the receiver goes on with an empty cache instead of
    // failing the boot.
    Slot<Preferences>().SetString("OfferWallCache", "{broken");
    Boot();
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_TRUE(Resolves(Complete("a")));

    // Replaces the whole cache, so a is no longer completed, and leaves out completedOffers, which
    // is read as empty. All three are credited within Boot: each instant answer takes an id off
    // the pending list during the pass, and a loop over the live list could step over b.
    Slot<Preferences>().SetString("OfferWallCache", R"({"pendingOffers":["a","b","c"]})");
    Launch();
    Boot();
    EXPECT_EQ(Cache(), R"({"completedOffers":["a","b","c"],"pendingOffers":[]})");
}

TEST_F(OfferWallReceiverTest, TheButtonFollowsTheHostsWallAndHidesWithoutOne) {
    WriteAsset("Wall.json", R"({"base": "Ui/RootCanvas", "children": [{"name": "Open", "base": "Ui/Button",
        "components": {"OpenOfferWallButton": {"loadingState": "Loading", "readyState": "Ready", "openOfferButton": "."}},
        "children": [{"name": "Loading", "base": "Ui/Spinner"}, {"name": "Ready", "base": "Ui/Icon"}]}]})");
    Instantiate(Resources::Load<SceneObject>("Wall"));
    Boot();
    Step();
    EXPECT_FALSE(ui.IsVisible("Open"));

    Launch();
    AddModule("HostOfferWall", "IOfferWall");
    Instantiate(Resources::Load<SceneObject>("Wall"));
    Boot();
    // No offer is available yet, so this tap opens nothing; the final count of 1 belongs to the
    // second tap.
    ui.Tap("Open");
    EXPECT_TRUE(ui.IsVisible("Loading") && !ui.IsVisible("Ready"));
    Module<HostOfferWall>()->available.SetValue(true);
    ui.Tap("Open");
    EXPECT_TRUE(ui.IsVisible("Ready") && !ui.IsVisible("Loading"));
    EXPECT_EQ(Module<HostOfferWall>()->shows, 1);
}

} // namespace
} // namespace QuenvarFramework
