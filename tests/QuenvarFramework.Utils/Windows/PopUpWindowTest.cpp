/*
 * Drives the pop-up and the short message through the windows manager as a player would, by
 * showing, tapping and letting frames pass. The fixture boots the app before each test and counts
 * how often a confirm action ran, so a test can tell a lost action from one that ran twice. An
 * action is attached after the show call, which may still be waiting in the queue, and several
 * cases turn on that wait.
 */
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"

#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"
#include "engine/base/Time.h"
#include "support/windows/WindowsTest.h"

namespace QuenvarFramework {
namespace {

class PopUps : public Support::WindowsTest {
protected:
    PopUps() : WindowsTest({"PopUpWindow", "PopUpMessage"}) {}

    void SetUp() override {
        WindowsTest::SetUp();
        Boot();
    }

    Ref<PopUpWindow> Confirm(const std::string& key) {
        const Ref<PopUpWindow> popUp = Windows()->Show<PopUpWindow>(key);
        popUp->OnOkay([this] { ++confirmed; });
        return popUp;
    }

    void Answer(const char* button) {
        // The first wait lets the requested pop-up come up, so the button is there to be tapped;
        // the second lets the hide finish.
        Settle();
        ui.Tap(button);
        Settle();
    }

    int confirmed = 0;
};

TEST_F(PopUps, ANoticeShowsItsTextAndOnlyOkay) {
    const Ref<PopUpWindow> popUp = Windows()->Show<PopUpWindow>("#thanks");
    Settle();
    EXPECT_EQ(ui.TextOf("PopUpWindow/Message"), "Thank you for your rating!");
    EXPECT_FALSE(ui.IsVisible("PopUpWindow/Cancel"));
    Answer("PopUpWindow/Okay");
    EXPECT_FALSE(popUp->IsShown());
}

TEST_F(PopUps, OnlyOkayRunsTheActionAndOnlyOnce) {
    for (const char* button : {"PopUpWindow/Cancel", "PopUpWindow/Close"}) {
        const Ref<PopUpWindow> popUp = Confirm("#yes");
        Answer(button);
        EXPECT_FALSE(popUp->IsShown()) << button;
    }
    // No action is given here, so a tap on Okay must not run one left from the two dismissed
    // showings.
    Windows()->Show<PopUpWindow>();
    Answer("PopUpWindow/Okay");
    EXPECT_EQ(confirmed, 0);

    Confirm("#yes");
    Settle();
    // The point is looked up before the first tap, so the second tap lands on the same spot while
    // the pop-up is already closing.
    const Vector2 point = ui.CenterOf(ui.Find("PopUpWindow/Okay"));
    ui.TapAt(point);
    ui.TapAt(point);
    EXPECT_EQ(confirmed, 1);
}

TEST_F(PopUps, AnActionGivenWhileTheShowIsQueuedBelongsToThatShowing) {
    Windows()->Show<PopUpMessage>("#too_short");
    ASSERT_FALSE(Confirm("#yes")->IsShown());
    Settle();
    EXPECT_TRUE(ui.IsVisible("PopUpWindow/Cancel"));
    ui.Tap("PopUpWindow/Okay");
    EXPECT_EQ(confirmed, 1);

    Step(2);
    Confirm("#yes"); // queued behind the pop-up's own hide
    Answer("PopUpWindow/Okay");
    EXPECT_EQ(confirmed, 2);
}

TEST_F(PopUps, AnActionNeverCarriesOverToAnotherMessage) {
    Windows()->Show<PopUpMessage>("#too_short");
    Confirm("#yes");
    Windows()->Show<PopUpWindow>("#thanks"); // replaces the queued message
    Settle();
    Confirm("#no"); // never shown, since the pop-up is up
    EXPECT_FALSE(ui.IsVisible("PopUpWindow/Cancel"));
    Answer("PopUpWindow/Okay");

    Windows()->Show<PopUpWindow>("#thanks");
    Answer("PopUpWindow/Okay");
    EXPECT_EQ(confirmed, 0);
}

TEST_F(PopUps, AMessageHidesItselfEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    const Ref<PopUpMessage> message = Windows()->Show<PopUpMessage>("#too_short");
    // In all 1.4 + 0.6 = 2 seconds pass while the time scale is 0, so the message must count real
    // time.
    StepFor(1.4);
    EXPECT_FALSE(Windows()->IsShowingAnimation());
    EXPECT_EQ(ui.TextOf("PopUpMessage/Message"), "That is a little too short");
    StepFor(0.6);
    EXPECT_FALSE(message->IsShown());
}

TEST_F(PopUps, ATapOnTheCoverHidesItsWindowButOneOnThePanelDoesNot) {
    WriteAsset(
        "TestWindows/PopUpWindow.json",
        R"({"base": "Windows/PopUpWindow", "children": [{"name": "Dimmer", "components": {"WindowCover": {}}}]})");
    // The fixture has already booted once, so a fresh launch is needed for the new asset to be
    // loaded.
    Launch();
    Boot();
    const Ref<PopUpWindow> popUp = Windows()->Show<PopUpWindow>("#thanks");
    Answer("PopUpWindow/Message");
    EXPECT_TRUE(popUp->IsShown());
    ui.TapAt({5, 5});
    Settle();
    EXPECT_FALSE(popUp->IsShown());
}

} // namespace
} // namespace QuenvarFramework
