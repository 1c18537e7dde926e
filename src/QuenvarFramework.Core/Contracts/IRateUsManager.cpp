#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"

namespace QuenvarFramework {

void IRateUsManager::Describe(TypeBuilder<IRateUsManager>& type) {
    type.Namespace("QuenvarFramework.Core").Interface().Implements<IModule>();
}

} // namespace QuenvarFramework
