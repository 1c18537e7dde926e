/*
 * Plays through the general-purpose windows as a user would: show one, let it settle, tap its
 * parts and look at the answer, the texts and whether it is still open. The fixture names the
 * windows in use and boots the framework before each test, as the tests reach them through
 * Windows(). Results come back through promises, so callbacks write into local variables that are
 * checked at the end.
 */
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Windows/DialogWindow.h"
#include "QuenvarFramework.Utils/Windows/EnterTextWindow.h"
#include "QuenvarFramework.Utils/Windows/LanguageSelectorWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"
#include "QuenvarFramework.Utils/Windows/ProcessWindow.h"
#include "support/windows/WindowsTest.h"

#include <gmock/gmock.h>

namespace QuenvarFramework {
namespace {

using testing::ElementsAre;

class GenericWindows : public Support::WindowsTest {
protected:
    GenericWindows()
        : WindowsTest({"DialogWindow", "EnterTextWindow", "LanguageSelectorWindow", "PopUpMessage", "ProcessWindow"}) {}

    void SetUp() override {
        WindowsTest::SetUp();
        Boot();
    }
};

TEST_F(GenericWindows, ADialogIsAnsweredByItsButtonsAlone) {
    std::vector<bool> answers;
    for (const char* button : {"DialogWindow/Yes", "DialogWindow/Close", "DialogWindow/Cancel"}) {
        const Ref<DialogWindow> dialog = Windows()->Show<DialogWindow>();
        dialog->ShowDialog("#rate_us_question", "#yes", "#no").Done([&](bool yes) { answers.push_back(yes); });
        Settle();
        EXPECT_EQ(ui.TextOf("DialogWindow/Message"), "Enjoying the game?");
        EXPECT_EQ(ui.TextOf("DialogWindow/Cancel/Label"), "No");
        ui.Tap(button);
        Settle();
        EXPECT_FALSE(dialog->IsShown());
    }
    // Three rounds give two answers, because Close hides the dialog without answering. A callback
    // left from an earlier round must not add one either.
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(GenericWindows, TextEntryRefusesWhatIsTooShortAndCutsWhatIsTooLong) {
    std::string entered;
    Windows()
        ->Show<EnterTextWindow, EnterTextArgs, std::string>({.titleKey = "#language_title", .originalText = "Ян"})
        .Done([&](const std::string& text) { entered = text; });
    Settle();
    EXPECT_EQ(ui.TextOf("EnterTextWindow/Title"), "Language");

    ui.Tap("EnterTextWindow/Confirm");
    // The length is counted in letters, not in UTF-8 bytes; by bytes this text would have been
    // long enough.
    EXPECT_TRUE(Windows()->GetWindow<PopUpMessage>()->IsShown()) << "two letters, though four bytes";
    StepFor(3);
    EXPECT_EQ(entered, "");

    ui.Tap("EnterTextWindow/Input");
    ui.Type("0123456789ABC");
    ui.Tap("EnterTextWindow/Confirm");
    Settle();
    // The limit is twelve letters: the two already there leave room for ten digits, and ABC is cut
    // off.
    EXPECT_EQ(entered, "Ян0123456789");
    EXPECT_FALSE(Windows()->GetTopWindow());
}

TEST_F(GenericWindows, PickingALanguageMovesTheFrameAndTranslatesTheWindow) {
    const Ref<ILocalizationManager> localization = Core()->Local();
    const Ref<LanguageSelectorWindow> window = Windows()->Show<LanguageSelectorWindow>(localization);
    Settle();
    const auto rows = window->Owner().GetComponentsInChildren<LanguageButton>();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_TRUE(rows[0]->Owner().Find("Selection")->IsActive());

    // The language, both selection frames and the title are checked without stepping a frame, so
    // the tap has to change them at once.
    ui.Tap(&rows[1]->Owner());
    EXPECT_EQ(localization->CurrentLanguage(), SystemLanguage::German);
    EXPECT_FALSE(rows[0]->Owner().Find("Selection")->IsActive());
    EXPECT_TRUE(rows[1]->Owner().Find("Selection")->IsActive());
    EXPECT_EQ(ui.TextOf("LanguageSelectorWindow/Title"), "Sprache");
    EXPECT_EQ(ui.TextOf("LanguageSelectorWindow/Name"), "Russian");
}

TEST_F(GenericWindows, AProcessHidesOnSuccessAndStaysOpenOnFailure) {
    const Ref<ProcessWindow> window = Windows()->Show<ProcessWindow>(Promise<>::Resolved());
    Settle();
    EXPECT_FALSE(window->IsShown());

    const auto process = Promise<>::Create();
    window->Show(process);
    StepFor(0.25);
    EXPECT_FALSE(ui.IsVisible("ProcessWindow/Close"));
    const Ref<SceneObject> spinner = ui.Find("ProcessWindow/Spinner");
    const Quaternion before = spinner->LocalRotation();
    Step(15);
    // Multiplying by the inverse leaves the turn made in these 15 frames alone, whatever angle the
    // spinner had before.
    EXPECT_NEAR((before.Inverse() * spinner->LocalRotation()).EulerAngles().z, 90, 0.1);

    process.Reject(MakeError("offline"));
    Settle();
    EXPECT_TRUE(ui.IsVisible("ProcessWindow/Error"));
    EXPECT_FALSE(ui.IsVisible("ProcessWindow/Spinner"));
    // After a failure the window waits for the user, and the close button that was hidden during
    // the process now works.
    ui.Tap("ProcessWindow/Close");
    Settle();
    EXPECT_FALSE(window->IsShown());
}

TEST_F(GenericWindows, AnAbandonedProcessDoesNotAnswerForALaterOne) {
    const auto abandoned = Promise<>::Create();
    const Ref<ProcessWindow> window = Windows()->Show<ProcessWindow>(abandoned);
    ui.Back();
    Settle();
    window->Show(Promise<>::Create());
    // The same window now follows a newer promise, so the success of the one left by Back must not
    // hide it.
    abandoned.Resolve();
    Settle();
    EXPECT_TRUE(window->IsShown());
}

} // namespace
} // namespace QuenvarFramework
