/*
 * Checks the order in which the manager stacks, covers and hides windows. Tests ask for windows,
 * let frames pass and compare three views: the stack, what is drawn, and the hooks recorded by the
 * probes. The views can differ, as a window may be off the stack yet still drawn, or stacked but
 * covered.
 */
#include "QuenvarFramework.Windows/ProbeWindows.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using WindowStack = ProbeWindowsTest;

TEST_F(WindowStack, AFullScreenWindowCoversTheOneBelowAndDropsItsPopUps) {
    Open<Menu>();
    Open<Note>();
    EXPECT_EQ(OnScreen(), "Menu Note");
    TakeHooks();

    Windows()->Show<Shop>();
    // The same call starts the hides from the top down and then the new window. The log was
    // emptied before, so the list holds this switch alone.
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.hiding", "Menu.hiding", "Shop.showing"));
    Settle();
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.hidden", "Menu.hidden", "Shop.shown"));
    EXPECT_EQ(Stack(), "Menu Shop");
    EXPECT_EQ(Windows()->GetBottomWindow(), Windows()->GetWindow<Menu>());
    EXPECT_EQ(Windows()->GetTopWindow(), Windows()->GetWindow<Shop>());

    Windows()->Hide<Menu>();
    Settle();
    EXPECT_EQ(Stack(), "Menu Shop") << "only the top-most full-screen window can be hidden";

    Windows()->Hide<Shop>();
    Settle();
    EXPECT_EQ(Stack(), "Menu");
    EXPECT_EQ(OnScreen(), "Menu");
}

TEST_F(WindowStack, ACoveredWindowIsStackedAgainButAShownOneIsNot) {
    Open<Menu>();
    Open<Shop>();
    Open<Menu>();
    // Menu was covered by Shop, so the third call stacked it a second time; it is now on top, and
    // this fourth call adds nothing.
    Open<Menu>();
    EXPECT_EQ(Stack(), "Menu Shop Menu");

    // Three hides empty the stack of its three entries, and the fourth, on an empty stack, changes
    // nothing.
    for (const char* expected : {"Shop", "Menu", "", ""}) {
        Windows()->HideTopFullScreenWindow();
        Settle();
        EXPECT_EQ(OnScreen(), expected);
    }
    EXPECT_FALSE(Windows()->GetTopWindow());
    EXPECT_FALSE(Windows()->GetBottomWindow());
}

TEST_F(WindowStack, SetStackShowsFromTheTopFullScreenWindowUpAndHidesNothing) {
    Windows()->SetStack<Note, Shop>();
    Settle();
    EXPECT_EQ(OnScreen(), "Shop");

    // Shop leaves the stack here without being hidden, which is why it stays drawn under Menu.
    // Absent is reported and passed over.
    Windows()->SetStack<Menu, Absent, Note>();
    Settle();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("window of type Absent")));
    EXPECT_EQ(Stack(), "Menu Note");
    EXPECT_EQ(OnScreen(), "Shop Menu Note");

    Windows()->HideAll();
    Settle();
    EXPECT_EQ(Stack(), "");
    EXPECT_EQ(OnScreen(), "") << "also the window that had left the stack";
}

TEST_F(WindowStack, GoingBackRestoresThePopUpsThatAreStackedBelow) {
    const auto windows = Windows();
    windows->SetStack({windows->GetWindow<Menu>(), windows->GetWindow<Note>(), nullptr, windows->GetWindow<Shop>()});
    Settle();
    windows->HideTopFullScreenWindow();
    Settle();
    EXPECT_EQ(Stack(), "Menu Note");
    EXPECT_EQ(OnScreen(), "Menu Note");
}

TEST_F(WindowStack, RequestsWaitForTheAnimationAndThenRunOneAFrame) {
    const Ref<Note> note = Windows()->Show<Note>();
    // Note is already showing, so this request is queued although it will do nothing, and Alert
    // waits behind it.
    note->Show();
    Windows()->Show<Alert>();
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.showing"));

    ASSERT_TRUE(StepUntil([&] { return !Windows()->IsShowingAnimation(); }));
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.shown")) << "the needless show uses up its turn";
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("Alert.showing"));

    Settle();
    Windows()->HideTopFullScreenWindow();
    Settle();
    EXPECT_EQ(OnScreen(), "") << "with no full-screen window, every pop-up goes";
}

TEST_F(WindowStack, AHookMayAskForAWindowOrThrowWithoutBreakingTheAnimation) {
    Windows()->GetWindow<Note>()->whenShowing = [&] {
        // The request for Alert waits until Note is done. The error below is logged, and Note
        // still reaches its shown hook.
        Windows()->Show<Alert>();
        throw Error("boom");
    };
    Open<Note>();
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.showing", "Note.shown", "Alert.showing", "Alert.shown"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(WindowStack, HidingAPopUpWaitsAFrameButItsCloseButtonDoesNot) {
    const Ref<Note> note = Open<Note>();
    Open<Alert>();
    TakeHooks();
    note->Hide();
    EXPECT_THAT(TakeHooks(), IsEmpty());
    Step();
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.hiding"));
    // The stack drops Note when the hide starts, while the window counts as shown until the hide
    // ends.
    EXPECT_EQ(Stack(), "Alert");
    EXPECT_TRUE(note->IsShown());

    Windows()->HideAll();
    Open<Note>();
    TakeHooks();
    Windows().As<WindowsManager>()->OnBackClick(*note);
    EXPECT_THAT(TakeHooks(), ElementsAre("Note.hiding"));
}

TEST_F(WindowStack, TheBackKeyClosesTheTopWindowIfItHasACloseButton) {
    Open<Menu>();
    Open<Shop>();
    Open<Note>()->SetCloseButtonActive(false);
    Open<Alert>();
    ui.Back();
    Settle();
    EXPECT_EQ(Stack(), "Menu Shop Note Alert");

    Windows()->Hide<Alert>();
    Settle();
    // Switching Note's button off does not stop the back key, so the first press closes Note. The
    // next two close Shop and Menu, and the last finds nothing to close.
    for (const char* expected : {"Shop", "Menu", "", ""}) {
        ui.Back();
        Settle();
        EXPECT_EQ(OnScreen(), expected);
    }
}

TEST_F(WindowStack, TheCloseButtonClosesPopUpsAndFullScreenWindows) {
    Open<Menu>();
    Open<Shop>();
    Open<Note>();
    ui.Tap("Note/Close");
    Settle();
    EXPECT_EQ(Stack(), "Menu Shop");
    ui.Tap("Shop/Close");
    Settle();
    EXPECT_EQ(OnScreen(), "Menu");
}

} // namespace
} // namespace QuenvarFramework
