/*
 * Takes pictures of the general-purpose windows in each available language and checks that the
 * assets under Ui load. Shoot lets a window settle, saves a screenshot named after the window and
 * the language, and clears the screen for the next one. The language is set before a window is
 * shown. Whether texts fit is not asserted; that has to be judged from the pictures.
 */
#include "QuenvarFramework.Utils/Windows/DialogWindow.h"
#include "QuenvarFramework.Utils/Windows/EnterTextWindow.h"
#include "QuenvarFramework.Utils/Windows/LanguageSelectorWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "QuenvarFramework.Utils/Windows/ProcessWindow.h"
#include "engine/assets/Resources.h"
#include "support/windows/WindowsTest.h"

namespace QuenvarFramework {
namespace {

class GenericLook : public Support::WindowsTest {
protected:
    GenericLook()
        : WindowsTest({"DialogWindow", "EnterTextWindow", "LanguageSelectorWindow", "PopUpMessage", "PopUpWindow",
                       "ProcessWindow"}) {}

    void Shoot(const std::string& name) {
        Settle();
        ui.Screenshot(name + "-" + EnumName(Core()->Local()->CurrentLanguage()));
        // Hiding and settling here keeps one window from appearing in the next picture.
        Windows()->HideAll();
        Settle();
    }
};

TEST_F(GenericLook, EveryTextFitsInEveryLanguage) {
    Boot();
    for (const SystemLanguage language : Core()->Local()->GetAvailableLanguages()) {
        Core()->Local()->SetLanguage(language);
        Windows()->Show<PopUpWindow>("#thanks");
        Shoot("PopUp");
        // Setting an okay callback gives the same window its confirmation form, which gets a
        // picture of its own.
        Windows()->Show<PopUpWindow>("#process_error")->OnOkay([] {});
        Shoot("Confirmation");
        Windows()->Show<DialogWindow>()->ShowDialog("#rate_us_question", "#confirm", "#cancel");
        Shoot("Dialog");
        Windows()->Show<EnterTextWindow>(EnterTextArgs{.titleKey = "#notice_title"});
        // Shown over the text entry window, so one picture covers both.
        Windows()->Show<PopUpMessage>("#too_short");
        Shoot("EnterText");
        Windows()->Show<LanguageSelectorWindow>(Core()->Local());
        Shoot("Languages");
        // A promise that stays pending keeps the window in its busy state; the rejected one
        // further down shows the failure.
        Windows()->Show<ProcessWindow>(Promise<>::Create());
        Shoot("Process");
        Windows()->Show<ProcessWindow>(Promise<>::Rejected(MakeError("offline")));
        Shoot("ProcessFailed");
    }
}

TEST_F(GenericLook, EveryPieceOfTheKitLoads) {
    const std::vector<std::string> paths = Resources::List("Ui");
    // Without this an empty listing would let the loop pass without loading anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths)
        EXPECT_TRUE(Resources::Load<SceneObject>(path)) << path;
}

} // namespace
} // namespace QuenvarFramework
