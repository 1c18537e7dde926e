/*
 * Plays a user who taps and types through the account window and the four cloud widgets, and
 * checks what the screen then shows. The fixture opens the window on the host's login modules, and
 * its helpers settle the application around each action so that the expectations read a finished
 * screen. Tests that need a slow, refused or malformed answer put a script on the fake HTTP layer
 * first and clear or replace it for the next step. Other tests blank manifest entries before
 * booting, to see what remains when a service is absent.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Playfab/Social/SocialHost.h"
#include "QuenvarFramework.Utils/Cloud/CloudManagerWindow.h"
#include "engine/base/Time.h"
#include "engine/ui/Label.h"

namespace SocialTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Part of the request address that scripts match on. It singles out the device login, while the
// shorter "Client/Login" used further down covers the social login as well.
constexpr const char* DeviceLogin = "LoginWithCustomID";

class AccountUi : public SocialHost {
protected:
    void Open() {
        // The unchecked cast holds because the window is told to read saves as HostSave in the
        // same arguments that carry this callback.
        const auto apply = [this](const std::shared_ptr<ICloudSave>& save) {
            appliedLevels.push_back(static_cast<HostSave&>(*save).level);
        };
        Windows()->Show<CloudManagerWindow>(CloudManagerWindow::Args{Auth(), Social(), &TypeOf<HostSave>(), apply});
        Settle();
    }

    // Settling does not wait out a request that gets no answer, so a test can still see the
    // loading state after a tap.
    void Tap(std::string_view target) {
        ui.Tap(target);
        Settle();
    }

    void Rename(std::string_view name) {
        Tap("ChangeName");
        ui.Type(name);
        Tap("EnterTextWindow/Confirm");
    }

    // Settles first because a pop-up may follow from something other than a tap, such as a promise
    // the test resolves by hand. The message has to be read before Okay closes the window that
    // holds it.
    std::string DismissPopUp() {
        Settle();
        std::string message = ui.TextOf("PopUpWindow/Message");
        Tap("Okay");
        return message;
    }

    /// The four widgets, as a host places them in a screen that is up before the application.
    Ref<SceneObject> PlaceWidgets() {
        WriteAsset("Screen.json", R"({"base": "Ui/RootCanvas", "children": [{"name": "SafeArea",
            "components": {"ColumnLayout": {"spacing": 40, "align": "Center"}}, "children": [
            {"base": "Widgets/ConnectionPanel"}, {"base": "Widgets/CloudAuthButton"},
            {"base": "Widgets/FacebookLoginButton"}, {"base": "Widgets/LinkFacebookButton"}]}]})");
        return Instantiate(Resources::Load<SceneObject>("Screen"));
    }

    // Gets one level per save the window hands over, in order, so a second or unwanted apply would
    // show as an extra element.
    std::vector<int> appliedLevels;
};

TEST_F(AccountUi, APlayerRenamesLinksLogsOutAndComesBackToTheirSave) {
    Boot();
    HostSave save;
    save.level = 17;
    // 90 seconds is one whole minute with 30 seconds to spare, so the age still reads "1 min"
    // after all the steps before the download.
    save.savedAt = Time::UtcNow().UnixSeconds() - 90;
    ASSERT_TRUE(Resolves(Auth()->UploadSaveData(save)));
    Open();
    // Only the part before the blank is kept, tags included. As the label is not rich text, the
    // tags appear as plain characters instead of turning the name bold.
    Rename("<b>Robin</b> Hood");
    EXPECT_EQ(ui.TextOf("PlayerName"), "<b>Robin</b>");
    EXPECT_FALSE(ui.Find("PlayerName")->GetComponent<Label>()->IsRichText());

    Tap("Link");
    EXPECT_EQ(ui.TextOf("Link/Status"), "Unlink account");
    Tap("Link");
    EXPECT_EQ(ui.TextOf("Link/Status"), "Link account");
    EXPECT_FALSE(Social()->IsLinked());
    ui.Screenshot("AccountUnlinked");
    // Links once more because the social login after the logout can only find a player whose
    // account is linked.
    Tap("Link");
    EXPECT_EQ(ui.TextOf("Link/Name"), "Ada Marsh");
    ui.Screenshot("AccountLinked");

    Tap("LogOut");
    EXPECT_FALSE(ui.IsVisible("Profile"));
    ui.Screenshot("AccountLogin");
    Tap("SocialLogin");
    ui.WaitUntilGone("CloudManagerWindow");

    Open();
    EXPECT_EQ(ui.TextOf("PlayerName"), "<b>Robin</b>");
    Tap("Download");
    EXPECT_EQ(ui.TextOf("Age"), "Saved 1 min ago");
    // Both texts come from HostSave::GetValuesDescription: "Language" is the translation of the
    // key "#language_title", and 17 is the uploaded level.
    EXPECT_TRUE(ui.Shows("Language") && ui.Shows("17"));
    ui.Screenshot("CloudSave");
    // The first download is closed without applying. The single 17 in appliedLevels at the end
    // therefore also shows that looking at a save does not apply it.
    Tap("SyncCloudSaveWindowPopUp/Close");
    Tap("Download");
    Tap("Apply");
    EXPECT_THAT(appliedLevels, ElementsAre(17));

    Tap("LogOut");
    Tap("PlayNow");
    ui.WaitUntilGone("CloudManagerWindow");
    EXPECT_TRUE(Auth()->LoggedIn());
}

TEST_F(AccountUi, EveryTextFitsInEveryLanguage) {
    Boot();
    HostSave fromTheFuture;
    // A save stamped 45 seconds ahead, as from a device whose clock is fast, has a negative age,
    // which must be shown as 0. The check looks for the number alone because the words around it
    // change with the language.
    fromTheFuture.savedAt = Time::UtcNow().UnixSeconds() + 45;
    ASSERT_TRUE(Resolves(Auth()->UploadSaveData(fromTheFuture)));
    // A run of the widest letters makes the name label as long as it gets, and the link adds the
    // account's name to the layout.
    Await(Auth()->SetDisplayName("WWWWWWWWWWWWWWWWWWWWWWWWW"));
    Await(Social()->LinkAccount());
    for (const SystemLanguage language : {SystemLanguage::German, SystemLanguage::Russian}) {
        Core()->Local()->SetLanguage(language);
        Open();
        Tap("Download");
        EXPECT_THAT(ui.TextOf("Age"), HasSubstr(" 0 "));
        EXPECT_THAT(ui.TextFaults(), ElementsAre());
        Tap("Apply");
        Tap("LogOut");
        // Checked a second time because logging out swaps the profile for the login page, whose
        // texts have not been measured yet.
        EXPECT_THAT(ui.TextFaults(), ElementsAre());
        // Logs in again so that the next language starts with a player and a closed window.
        Tap("PlayNow");
        ui.WaitUntilGone("CloudManagerWindow");
    }
}

TEST_F(AccountUi, FailuresAreToldAndNeverLeaveTheWindowLoading) {
    Boot();
    Open();
    // This test uploads no save, so there is nothing to download.
    Tap("Download");
    EXPECT_THAT(DismissPopUp(), StartsWith("That did not work"));

    Tap("ChangeName");
    // The connection drops while the name is being typed. Confirming must not get stuck, and the
    // next tap on ChangeName must not open the entry window.
    Auth()->NotifyAboutDisconnect();
    ui.Type("Robin");
    Tap("Confirm");
    Tap("ChangeName");
    EXPECT_FALSE(ui.IsVisible("EnterTextWindow"));
    EXPECT_EQ(ui.TextOf("Connection"), "Online") << "it tells of the login, not of the connection";

    http->script = FakeHttp::When(DeviceLogin, FakeHttp::NeverAnswer());
    // The test switches the button on itself, so the tap does not depend on the window having
    // offered it.
    ui.Find("ProfileButtons")->Find("Connect")->SetActive(true);
    Tap("Connect");
    EXPECT_TRUE(ui.IsVisible("Loading") && !ui.IsVisible("LogOut"));
    // The pop-up comes only when the login times out, which takes longer than a settle, so it has
    // to be waited for.
    ui.WaitFor("PopUpWindow");
    EXPECT_THAT(DismissPopUp(), HasSubstr("took too long"));
    EXPECT_FALSE(ui.IsVisible("Connect"));

    Tap("LogOut");
    // Nothing was linked in this test, so the network accepts Ada but the backend knows no player
    // for her.
    Tap("SocialLogin");
    EXPECT_THAT(DismissPopUp(), HasSubstr("could not find your account"));

    // A login without a payload is rejected.
    http->script =
        FakeHttp::When("Client/Login", FakeHttp::Answer(200, R"({"code":200,"data":{"SessionTicket":"t"}})"));
    // The script matches both kinds of login. Each button must come back without a pop-up, so that
    // the player can try again.
    for (const char* button : {"PlayNow", "SocialLogin"}) {
        Tap(button);
        EXPECT_TRUE(ui.IsVisible(button) && !ui.IsVisible("Loading") && !ui.IsVisible("PopUpWindow")) << button;
    }
}

TEST_F(AccountUi, TheLinkButtonShowsALinkMadeWhileItWasAway) {
    Boot();
    Open();
    Tap("Close");
    // The link is made while the window is closed, so the button can only know of it by reading
    // the state again on opening.
    Await(Social()->LinkAccount());
    Open();
    EXPECT_EQ(ui.TextOf("Link/Status"), "Unlink account");
}

TEST_F(AccountUi, WithoutSocialModulesTheWindowOffersNothingSocial) {
    RemoveSocialModules();
    Boot();
    Open();
    EXPECT_FALSE(ui.IsVisible("Link"));
    Tap("LogOut");
    EXPECT_FALSE(ui.IsVisible("SocialLogin"));
}

TEST_F(AccountUi, WithoutALoginModuleTheWidgetsHideOrDoNothing) {
    RemoveSocialModules();
    // With the social modules already blanked, these five entries take away the remaining cloud
    // services, login included.
    for (const char* service :
         {"ICloudAuthentication", "ICloudScriptManager", "ICloudConfigManager", "IWalletManager", "ICloudLeaderboards"})
        AddModule("", service);
    // The widgets are placed before Boot, so they exist before any module does and must cope with
    // finding none later.
    const Ref<SceneObject> screen = PlaceWidgets();
    Boot();
    EXPECT_FALSE(screen->Find("SafeArea/ConnectionPanel")->IsActive());
    EXPECT_FALSE(ui.IsVisible("LinkFacebookButton"));
    Tap("CloudAuthButton");
    Tap("FacebookLoginButton");
    EXPECT_FALSE(Windows()->GetTopWindow());
    EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre());
}

TEST_F(AccountUi, TheConnectionPanelAlwaysGetsItsButtonBack) {
    PlaceWidgets();
    Boot();
    EXPECT_FALSE(ui.IsVisible("ConnectionPanel"));
    Auth()->NotifyAboutDisconnect();
    Tap("FacebookLoginButton");
    ui.Screenshot("CloudWidgets");

    http->script = FakeHttp::When(DeviceLogin, FakeHttp::NeverAnswer());
    Tap("Reconnect");
    // The steps bracket a limit of about five seconds: after four the login is still pending, one
    // more and it is given up. The later case does the same with 4.5 and then 5.1 seconds in
    // total.
    StepFor(4);
    EXPECT_EQ(ui.TextOf("ConnectionPanel"), "Connecting…");
    EXPECT_FALSE(ui.IsVisible("Reconnect"));
    StepFor(1);
    EXPECT_EQ(ui.TextOf("ConnectionPanel"), "Connection lost");

    // A ticket without a payload is a login that was answered and still rejected, a different path
    // from the timeout above.
    http->script = FakeHttp::When(DeviceLogin, FakeHttp::Answer(200, R"({"code":200,"data":{"SessionTicket":"t"}})"));
    Tap("Reconnect");
    EXPECT_TRUE(ui.IsVisible("Reconnect")) << "after a rejected login";

    http->script = FakeHttp::When(DeviceLogin, FakeHttp::Refuse());
    // This login is not started by the panel, which must follow it all the same and show its
    // spinner.
    const auto somebodyElses = Auth()->Login();
    EXPECT_TRUE(ui.IsVisible("ConnectionPanel/Spinner"));
    Await(somebodyElses);

    http->script = FakeHttp::When(DeviceLogin, FakeHttp::NeverAnswer());
    Auth()->Login();
    StepFor(4.5);
    EXPECT_FALSE(ui.IsVisible("Reconnect"));
    StepFor(0.6);
    EXPECT_TRUE(ui.IsVisible("Reconnect")) << "after a login elsewhere that was never answered";

    // Without a script the fake backend answers normally again, so this reconnect succeeds and the
    // panel goes away.
    http->script = nullptr;
    Tap("Reconnect");
    EXPECT_FALSE(ui.IsVisible("ConnectionPanel"));
    Tap("CloudAuthButton");
    EXPECT_THAT(DismissPopUp(), StartsWith("You are about to leave the game"));
}

TEST_F(AccountUi, TheSocialButtonsFollowTheNetworkAndDropANameThatComesTooLate) {
    PlaceWidgets();
    Boot();
    // The name stays unresolved to hold the button in its waiting state. Profile and event are set
    // by hand because HostNetwork::Login would deliver a finished name at once.
    const auto name = Promise<std::string>::Create();
    Network()->profile = HostNetwork::Account("ben", "");
    Network()->profile->name = name;
    Network()->login.Raise(Network()->profile);
    EXPECT_EQ(ui.TextOf("FacebookLoginButton/Status"), "Log out");
    EXPECT_TRUE(ui.Shows("..."));
    // Logs out while the name is still on its way. The name resolved afterwards belongs to a
    // profile that is gone and must not appear.
    Tap("FacebookLoginButton");
    name.Resolve("Ben Okafor");
    EXPECT_EQ(ui.TextOf("FacebookLoginButton/Status"), "Log in");
    EXPECT_FALSE(Network()->profile || ui.Shows("Ben Okafor"));

    const auto answer = Promise<FacebookAuthResult>::Create();
    Network()->answer = answer;
    Tap("LinkFacebookButton");
    EXPECT_TRUE(ui.IsVisible("LinkFacebookButton/Spinner"));
    // The second tap takes the spinner away although the network has not answered. The cancelled
    // answer that follows must still be reported, once as a pop-up and once in the log.
    Tap("LinkFacebookButton");
    EXPECT_FALSE(ui.IsVisible("LinkFacebookButton/Spinner"));
    answer.Resolve({"Cancelled", false, nullptr});
    EXPECT_THAT(DismissPopUp(), StartsWith("That did not work"));
    EXPECT_EQ(log.TakeErrors().size(), 1U);
}

} // namespace
} // namespace SocialTests
