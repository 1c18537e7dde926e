#pragma once

#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "support/app/AppTest.h"
#include "support/ui/UiDriver.h"

namespace Support {

/// A test with an application that has the SDK's resources, its texts and its window manager. The manager loads only
/// the windows that the test names, so a test program links only their classes.
///
///     ShopTest() : WindowsTest({"ShopWindow", "PopUpWindow"}) {
///         RegisterShopTypes();
///         AddModule("ShopManager", "IShopManager");
///     }
///     ...
///     Boot();
///     Windows()->Show<ShopWindow>();
///     Settle();
///     ui.Tap("ShopWindow/Buy");
class WindowsTest : public AppTest {
protected:
    /// `windows` are templates in "Windows". `sourceFolders` are searched before the SDK's resources.
    explicit WindowsTest(const std::vector<std::string>& windows = {}, std::vector<std::string> sourceFolders = {});

    /// Has the manager load a template that is written in the test.
    void WriteWindow(const std::string& name, std::string_view json) const;

    /// Overrides `fields` of the manager, and other `keys` of its template, such as `"children": [...]`.
    void WriteManager(const std::string& fields, const std::string& keys = "") const;

    static Engine::Ref<QuenvarFramework::IWindowsManager> Windows() { return Core()->WindowsManager(); }

    /// Steps until no animation runs and the manager's queue has drained.
    void Settle();

    UiDriver ui{[this] { Step(); }};
};

} // namespace Support
