#pragma once

#include "QuenvarFramework.Windows/WindowWithResult.h"
#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/base/Slot.h"
#include "support/windows/WindowsTest.h"

namespace QuenvarFramework {

/// The hooks that ran, as "Window.hook".
struct HookLog {
    std::vector<std::string> lines;
};

/// A window that records its hooks, and runs what a test gives it when it starts showing.
class Probe : public Window {
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Window>(); }

    using Window::SetCloseButtonActive;

    void OnAppInitialized() override { ++timesAppInitialized; }
    void OnStartShowing() override {
        Record("showing");
        whenShowing();
    }
    void OnShown() override { Record("shown"); }
    void OnStartHiding() override { Record("hiding"); }
    void OnHidden() override { Record("hidden"); }

    Action<> whenShowing;
    int timesAppInitialized = 0;

private:
    void Record(const std::string& hook) { Slot<HookLog>().lines.push_back(Owner().Name() + "." + hook); }
};

struct Menu : Probe {};  ///< Full-screen, with the top bar.
struct Shop : Probe {};  ///< Full-screen.
struct Note : Probe {};  ///< A pop-up.
struct Alert : Probe {}; ///< A pop-up without a close button, on the HUD, kept alive.
struct Absent : Probe {};

struct Question : WindowWithArgsAndResult<std::string, int> {
    using WindowResult::Reject;
    using WindowResult::Resolve;

    void OnStartShowing(const std::string& text) override { asked.push_back(text); }

    std::vector<std::string> asked;
};

struct Guess : WindowWithResult<int> {
    using WindowResult::Resolve;
};

class ProbeWindowsTest : public Support::WindowsTest {
protected:
    ProbeWindowsTest();

    void SetUp() override;

    /// A window of the SDK's look whose component is a `type` with these fields.
    void WriteProbe(const std::string& name, const std::string& type, const std::string& fields = "");

    /// Names, bottom first: "Menu Note".
    std::string Stack();

    /// The names of the windows that are drawn, back to front.
    std::string OnScreen();

    std::vector<std::string> TakeHooks() { return std::exchange(Slot<HookLog>().lines, {}); }

    template <class W>
    Ref<W> Open() {
        const Ref<W> window = Windows()->Show<W>();
        Settle();
        return window;
    }
};

} // namespace QuenvarFramework
