/*
 * Registers the window manager, window, root canvas and top bar types, after the core and UI types
 * that they need.
 */
#include "QuenvarFramework.Windows/RegisterTypes.h"

#include "QuenvarFramework.Core/RegisterTypes.h"
#include "QuenvarFramework.Windows/TopBar.h"
#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/ui/RegisterTypes.h"

namespace QuenvarFramework {

void RegisterWindowsTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    TypeRegistry::Add<WindowsManager, Window, RootCanvas, TopBar>("QuenvarFramework.Windows");
}

} // namespace QuenvarFramework
