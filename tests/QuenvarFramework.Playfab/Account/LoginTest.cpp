/*
 * Covers the way from start-up to a logged-in player: consent to the privacy policy, choice of the
 * device id, results of a login, renaming, linking and logging out. With the consent module added,
 * StartBoot returns a promise that stays pending while the window waits, and the test answers by
 * tapping. Tests that need no answer use Boot and then ask the authentication module. Settings and
 * modules must be in place before the start, since the first login is part of it.
 */
#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Playfab/PlayfabAuthManager.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyWindow.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/RegisterTypes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "support/cloud/CloudTest.h"

#include <gmock/gmock.h>

namespace {
using namespace QuenvarFramework;
using Support::FakeHttp;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* LoginCall = "LoginWithCustomID";

class Login : public Support::CloudTest {
protected:
    Login() : CloudTest({"PrivacyPolicyWindow"}) { RegisterPrivacyTypes(); }

    static Ref<ICloudAuthentication> Auth() { return Module<ICloudAuthentication>(); }

    // Without this module no consent is asked for and the login goes ahead, so it has to be called
    // before the boot in tests about consent.
    void AskForConsent() {
        AddModule("PrivacyPolicyProvider", "IPrivacyPolicyProvider", "Configs/PrivacyPolicyConfig");
    }
};

TEST_F(Login, WaitsForConsentWhichIsAskedForOnce) {
    AskForConsent();
    // Boot cannot be used here, as the start-up does not finish until the window is answered.
    const IPromise<> boot = StartBoot();
    ui.Tap("PrivacyPolicyWindow/Accept"); // Disabled while the box is empty.
    StepFor(1);
    ui.Screenshot("privacy");
    // Before consent a login is answered with a failure and sends no request.
    EXPECT_EQ(Await(Auth()->Login()), CloudActionResult::UnknownError);
    EXPECT_EQ(http->Count(LoginCall), 0);

    ui.Tap("Agreement");
    ui.Tap("Accept");
    ASSERT_TRUE(Resolves(boot));
    EXPECT_TRUE(Auth()->Connected().Value());

    // The answer was stored, so the second start needs no tap and shows no window.
    Launch();
    Boot();
    EXPECT_TRUE(Module<IPrivacyPolicyProvider>()->IsInCompliance());
    EXPECT_FALSE(ui.IsVisible("PrivacyPolicyWindow"));
}

TEST_F(Login, ConsentCanBeSwitchedOffOrTickedInAdvance) {
    AskForConsent();
    WriteConfig("PrivacyPolicyConfig", R"("showOnLoad": false)");
    Boot();
    EXPECT_TRUE(Auth()->Connected().Value());
    // Skipping the window lets the login through but does not count as consent.
    EXPECT_FALSE(Module<IPrivacyPolicyProvider>()->IsInCompliance());

    WriteConfig("PrivacyPolicyConfig", R"("localizationKey": "#okay", "enableToggleByDefault": true)");
    Launch();
    const IPromise<> boot = StartBoot();
    // The box starts ticked, so Accept works without tapping Agreement first.
    ui.Tap("PrivacyPolicyWindow/Accept");
    EXPECT_TRUE(Resolves(boot));
    EXPECT_EQ(Slot<Preferences>().GetInt("privacy_policy_accepted"), 1);
}

TEST_F(Login, TheConsentTextOpensBothDocuments) {
    AskForConsent();
    StartBoot();
    const Ref<SceneObject> message = ui.WaitFor("PrivacyPolicyWindow/Message");
    Settle();
    // Sorted by link, so the taps below, and with them the opened documents, come in a fixed
    // order.
    std::map<std::string, Vector2> links;
    // Probes the text around its centre every 8 units, 20 rows of 48 points, because the place of
    // a link depends on the layout. A link hit by several points keeps the last one, so it is
    // tapped once.
    for (float y = -80; y < 80; y += 8) {
        for (float x = -190; x < 190; x += 8) {
            const Vector2 point = ui.CenterOf(message) + Vector2{x, y};
            if (const auto link = message->GetComponent<Label>()->LinkAt(point))
                links[*link] = point;
        }
    }
    for (const auto& [link, point] : links)
        ui.TapAt(point);
    EXPECT_THAT(device->openedLinks, testing::ElementsAre(testing::EndsWith("/privacy"), testing::EndsWith("/terms")));
}

TEST_F(Login, WithoutConsentTheApplicationQuits) {
    AskForConsent();
    const std::pair<const char*, Action<>> refusals[] = {
        {"declined", [&] { ui.Tap("Deny"); }},
        {"hidden unanswered", [&] { Windows()->Hide<PrivacyPolicyWindow>(); }},
    };
    for (const auto& [name, refuse] : refusals) {
        SCOPED_TRACE(name);
        Launch();
        const IPromise<> boot = StartBoot();
        ui.WaitFor("PrivacyPolicyWindow");
        // Going back is no answer: the application must keep running until the refusal below.
        ui.Back();
        Settle();
        EXPECT_FALSE(engine->IsQuitRequested());
        refuse();
        StepFor(1);
        EXPECT_TRUE(engine->IsQuitRequested());
        // The start-up neither completes nor fails, and nothing is stored. The second row relies
        // on this, as a stored answer would keep its window from appearing.
        EXPECT_TRUE(boot.IsPending());
        EXPECT_FALSE(Slot<Preferences>().HasKey("privacy_policy_accepted"));
        EXPECT_EQ(http->Count(LoginCall), 0);
    }
}

TEST_F(Login, AWindowThatCoversTheConsentIsNoRefusal) {
    AskForConsent();
    // Full-screen, so that the consent window disappears while this one is shown. That is to be
    // told apart from a window that was hidden without an answer, which quits.
    WriteWindow("Cover", R"({"base": "Windows/PopUpWindow", "components": {"PopUpWindow": {"isFullScreen": true}}})");
    StartBoot();
    ui.WaitFor("PrivacyPolicyWindow");
    Windows()->Show<PopUpWindow>("Hello");
    ui.WaitUntilGone("PrivacyPolicyWindow");
    ui.Tap("Okay");
    ui.WaitFor("PrivacyPolicyWindow");
    EXPECT_FALSE(engine->IsQuitRequested());
}

TEST_F(Login, AMissingConsentWindowIsARefusal) {
    AskForConsent();
    // Points to a folder without windows, so the consent window cannot be shown; the start-up must
    // then quit instead of going on without consent.
    WriteManager(R"("windowsResourcesFolder": "Nothing")");
    StartBoot();
    StepFor(1);
    EXPECT_TRUE(engine->IsQuitRequested());
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("PrivacyPolicyWindow")));
}

TEST_F(Login, ChoosesItsId) {
    struct Case {
        DevicePlatform platform;
        std::optional<AdvertisingId> answer;
        const char* id;
    };
    // Only the first row leads to the advertising id. The other devices fall back to their own id,
    // and the editor takes the configured debug id although an advertising id is present.
    const Case cases[] = {
        {DevicePlatform::Android, AdvertisingId{"ad-id", false}, "ad-id"},
        {DevicePlatform::Android, AdvertisingId{"", false, "denied"}, "test-device"},
        {DevicePlatform::IPhone, AdvertisingId{"00000000-0000-0000-0000-000000000000"}, "test-device"},
        {DevicePlatform::Android, std::nullopt, "test-device"},
        {DevicePlatform::Editor, AdvertisingId{"ad-id", true}, "debug-id"},
    };
    ConfigureLogin(R"("useAdvertisementdIdForAuth": true, "debugEditorDeviceId": "debug-id")");
    for (const Case& test : cases) {
        // The device is set up between Launch and Boot, because the login during the boot reads
        // it.
        Launch();
        device->platform = test.platform;
        device->advertisingId = test.answer;
        Boot();
        EXPECT_EQ(Auth()->LoggedInCustomId(), test.id);
        // Each start logs exactly one error, since the advertising id is enabled while no consent
        // module was added.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("without IPrivacyPolicyProvider")));
    }
}

TEST_F(Login, RaisesItsEventBeforeItIsConnectedAndIsNotRepeatedWhileLive) {
    Boot();
    EXPECT_EQ(Await(Auth()->Login()), CloudActionResult::Success);
    // The second login found a live connection and succeeded without a request.
    EXPECT_EQ(http->Count(LoginCall), 1);

    std::string order;
    // Disconnects before subscribing, so that only the change back to connected is noted.
    Auth()->NotifyAboutDisconnect();
    Auth()->OnLoginAttempt().Subscribe([&] { order += "attempt "; });
    // Writes "late" if the connection was already announced when the event was raised, which would
    // break the expected order.
    Auth()->OnLogin().Subscribe([&] { order += Auth()->Connected().Value() ? "late " : "login "; });
    Auth()->Connected().OnValueChanged().Subscribe([&](bool) { order += "connected"; });
    EXPECT_EQ(Await(Auth()->Login()), CloudActionResult::Success);
    EXPECT_EQ(order, "attempt login connected");
}

TEST_F(Login, ReportsFailuresAsResults) {
    const auto error = [](int code) {
        return FakeHttp::Answer(400, R"({"code":400,"errorMessage":"no","errorCode":)" + std::to_string(code) + "}");
    };
    const std::pair<FakeHttp::Fate, CloudActionResult> cases[] = {
        {error(1001), CloudActionResult::AccountNotFound},
        {error(1322), CloudActionResult::AccountNotFound},
        {FakeHttp::Refuse(), CloudActionResult::UnknownError},
    };
    Boot();
    for (const auto& [fate, result] : cases) {
        http->script = FakeHttp::When(LoginCall, fate);
        // LoginWithDeviceId sends a request even when connected, so every row gets its own answer.
        EXPECT_EQ(Await(Auth()->LoginWithDeviceId()), result);
        EXPECT_FALSE(Auth()->Connected().Value());
    }
    const auto waiting = Promise<int>::Create();
    // The last script still refuses the connection, so the action must not run, and the waiting
    // promise is rejected with the name of the login's result.
    Auth()->CheckLogin([] { ADD_FAILURE(); }, waiting);
    EXPECT_EQ(Rejection(waiting), "UnknownError");

    http->script = FakeHttp::When(LoginCall, FakeHttp::Answer(200, R"({"code":200,"data":{"SessionTicket":"t"}})"));
    // An answer that succeeded but lacks the payload rejects the promise, unlike the failures
    // above, which resolve it with a result.
    EXPECT_EQ(Rejection(Auth()->LoginWithDeviceId()), "PLAYFAB: Empty payload!");
}

TEST_F(Login, AnAnswerAfterTheTimeoutStillTakesEffect) {
    // Longer than a login waits, so the boot finishes without one.
    http->script = FakeHttp::When(LoginCall, FakeHttp::Delay(7));
    Boot();
    EXPECT_FALSE(Auth()->LoggedIn());
    // Timeout only ends the waiting. The request is not dropped, so an answer that comes later
    // still connects the player.
    EXPECT_EQ(Await(Auth()->Login()), CloudActionResult::Timeout);
    EXPECT_TRUE(Auth()->Connected().Value());
}

TEST_F(Login, ABadTitleIdFailsTheModuleButNotTheStartUp) {
    // An empty and a blank title are reported with different messages, but in both cases the boot
    // completes and a later login returns a result.
    for (const auto& [title, message] : {std::pair{"", "No Title Id specified"}, {" ", "is not configured"}}) {
        ConfigureLogin(Format(R"("titleId": "{0}")", title));
        Launch();
        Boot();
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr(message)));
        EXPECT_EQ(Await(Auth()->Login()), CloudActionResult::UnknownError);
    }
}

TEST_F(Login, RenamesAndLogsOut) {
    Boot();
    int changes = 0;
    Auth()->OnProfileChanged().Subscribe([&](const auto&) { ++changes; });
    EXPECT_EQ(Await(Auth()->SetDisplayName("x")), SetDisplayNameResult::UnknownError);
    EXPECT_EQ(Await(Auth()->SetDisplayName("Marigold")), SetDisplayNameResult::Success);
    EXPECT_EQ(Auth()->Profile()->DisplayName(), "Marigold");
    // Only the accepted name raises the event; the refused "x" does not.
    EXPECT_EQ(changes, 1);

    Auth()->Logout();
    EXPECT_FALSE(Auth()->LoggedIn());
    // Logging out ends the session but leaves the connection flag alone, so the two must be asked
    // separately.
    EXPECT_TRUE(Auth()->Connected().Value());
    EXPECT_FALSE(Slot<Preferences>().HasKey("PlayfabProfile"));
    EXPECT_THAT(Rejection(Auth()->SetDisplayName("Marigold")), HasSubstr("logged in"));
    EXPECT_THAT(Rejection(Auth()->UploadData("key", "value")), HasSubstr("logged in"));
    Auth()->NotifyAboutDisconnect();
    // The player is now both logged out and disconnected, and the connection is checked first.
    EXPECT_EQ(Rejection(Auth()->SetDisplayName("Marigold")), "Not connected");
}

TEST_F(Login, ALinkedIdLeadsToTheSameAccount) {
    Boot();
    const std::string player = Auth()->Profile()->Id();
    ASSERT_TRUE(Resolves(Module<PlayfabAuthManager>()->LinkNewCustomId("second-id")));
    EXPECT_EQ(Auth()->LoggedInCustomId(), "second-id");

    // A new install has no stored account. The debug id makes the editor log in with the linked
    // id, so reaching the same player shows that the link is kept by the backend.
    ConfigureLogin(R"("debugEditorDeviceId": "second-id")");
    Reinstall();
    device->platform = DevicePlatform::Editor;
    Boot();
    const Ref<PlayfabAuthManager> auth = Module<PlayfabAuthManager>();
    EXPECT_EQ(auth->Profile()->Id(), player);
    EXPECT_EQ(Await(auth->GetProfile(player)).playerId, player);

    auth->Logout();
    EXPECT_THAT(Rejection(auth->LinkNewCustomId("third-id")), HasSubstr("logged in"));
    EXPECT_THAT(Rejection(auth->GetProfile(player)), HasSubstr("logged in"));
}

TEST_F(Login, NoLogLineShowsACredential) {
    ConfigureLogin(R"("enableDebugLog": true)");
    device->platform = DevicePlatform::Editor; // Where the gateway logs too.
    Boot();
    Step(2);
    // These two counts show that logging really was on; without them the zeros at the end would
    // prove nothing.
    EXPECT_EQ(log.Count("PLAYFAB: Logged in using custom device id"), 1);
    EXPECT_EQ(log.Count("Cloud Script Call Response: "), 1);
    std::string ticket;
    // Takes the session ticket from the headers of the latest request, as its value is not known
    // beforehand.
    for (const auto& [name, value] : http->requests.back().headers)
        ticket = name == "X-Authorization" ? value : ticket;
    // Without a ticket to search for, the count below would say nothing about the log.
    ASSERT_FALSE(ticket.empty());
    EXPECT_EQ(log.Count(ticket), 0);
    EXPECT_EQ(log.Count("test-device"), 0);
}

} // namespace
