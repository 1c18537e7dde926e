/*
 * Describes the window manager contract to reflection as an interface over IModule in the Core
 * module group.
 */
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"

namespace QuenvarFramework {

void IWindowsManager::Describe(TypeBuilder<IWindowsManager>& type) {
    type.Namespace("QuenvarFramework.Core").Interface().Implements<IModule>().Declare(ModuleGroup{ModuleGroups::Core});
}

} // namespace QuenvarFramework
