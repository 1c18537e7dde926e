/*
 * Builds an application around the window manager with templates written by the test. Each named
 * window becomes a small template based on the shipped one, in the folder that the manager's own
 * template points to. Tests then show windows and call `Settle` before they look.
 */
#include "support/windows/WindowsTest.h"

#include "QuenvarFramework.Utils/RegisterTypes.h"
#include "engine/base/Format.h"

namespace Support {
using namespace QuenvarFramework;

WindowsTest::WindowsTest(const std::vector<std::string>& windows, std::vector<std::string> sourceFolders)
    : AppTest(WithSdkResources(std::move(sourceFolders))) {
    RegisterUtilsTypes();

    UseBuiltInSheet("http://127.0.0.1:1/"); // Nobody listens there.
    WriteManager("");
    AddModule("WindowsManager", "IWindowsManager", "", "TestWindowsManager");
    for (const std::string& name : windows)
        WriteWindow(name, Format(R"({{"base": "Windows/{0}"}})", name));
}

void WindowsTest::WriteWindow(const std::string& name, std::string_view json) const {
    WriteAsset("TestWindows/" + name + ".json", json);
}

void WindowsTest::WriteManager(const std::string& fields, const std::string& keys) const {
    // Commas go in only beside a part that is given, since JSON allows no empty member: with no
    // `keys`, "components" follows "base" directly.
    WriteAsset("TestWindowsManager.json", Format(R"({{"base": "Modules/WindowsManager", {0}{1}
                           "components": {{"WindowsManager": {{"windowsResourcesFolder": "TestWindows"{2}{3}}}}}}})",
                                                 keys, keys.empty() ? "" : ",", fields.empty() ? "" : ",", fields));
}

void WindowsTest::Settle() {
    // An action that does nothing still takes a frame, so one quiet frame does not mean an empty queue.
    constexpr int QuietFrames = 8;
    int quiet = 0;
    ASSERT_TRUE(StepUntil([&] {
        // One animated frame sets the count back to 0, so it takes nine quiet frames in a row to
        // pass.
        quiet = Windows()->IsShowingAnimation() ? 0 : quiet + 1;
        return quiet > QuietFrames;
    })) << "The windows never came to rest";
}

} // namespace Support
