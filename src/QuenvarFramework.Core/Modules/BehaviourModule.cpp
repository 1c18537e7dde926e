/*
 * Registers both bases, so that reflection knows the class as component and as module.
 */
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

void BehaviourModule::Describe(TypeBuilder<BehaviourModule>& type) {
    type.Base<Component>().Base<ModuleBase>();
}

} // namespace QuenvarFramework
