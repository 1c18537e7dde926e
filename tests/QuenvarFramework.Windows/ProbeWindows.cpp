/*
 * Supplies the window tests with small window templates and turns the manager's state into strings
 * they can compare. The templates are written in the constructor, before the boot in SetUp loads
 * them.
 */
#include "QuenvarFramework.Windows/ProbeWindows.h"

#include "engine/base/Format.h"
#include "engine/ui/UiSystem.h"

namespace QuenvarFramework {

ProbeWindowsTest::ProbeWindowsTest() {
    TypeRegistry::Add<Menu, Shop, Note, Alert, Question, Guess>("Tests");
    WriteProbe("Menu", "Menu", R"("closeButton": "Close", "isFullScreen": true, "showTopBar": true)");
    WriteProbe("Shop", "Shop", R"("closeButton": "Close", "isFullScreen": true)");
    WriteProbe("Note", "Note", R"("closeButton": "Close")");
    WriteProbe("Alert", "Alert", R"("canvasType": "HUD", "keepAlive": true)");
    WriteProbe("Question", "Question");
    WriteProbe("Guess", "Guess");
}

void ProbeWindowsTest::SetUp() {
    WindowsTest::SetUp();
    Boot();
}

void ProbeWindowsTest::WriteProbe(const std::string& name, const std::string& type, const std::string& fields) {
    WriteWindow(name, Format(R"({{"base": "Ui/Window", "components": {{"{0}": {{{1}}}}}}})", type, fields));
}

std::string ProbeWindowsTest::Stack() {
    std::string names;
    // The stack is listed from the top down, so each name is put in front: Note, then Menu, gives
    // "Menu Note".
    for (const Ref<IWindow>& window : Windows()->GetWindowStack())
        names = window.As<Window>()->Owner().Name() + (names.empty() ? "" : " ") + names;
    return names;
}

std::string ProbeWindowsTest::OnScreen() {
    std::string names;
    Slot<UiSystem>().VisitGraphics([&](Graphic& graphic, const Placement&) {
        // A drawn window is found by its Dimmer graphic, whose parent carries the window's name.
        if (graphic.Owner().Name() == "Dimmer")
            names += (names.empty() ? "" : " ") + graphic.Owner().Parent()->Name();
    });
    return names;
}

} // namespace QuenvarFramework
