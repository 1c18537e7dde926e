#pragma once

#include "QuenvarFramework.Core/Modules/ModuleBase.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

/// A module that is a component, for one that needs frames, routines or a template.
class BehaviourModule : public Component, public ModuleBase {
public:
    static void Describe(TypeBuilder<BehaviourModule>& type);

    /// Destroys the module's object, with everything on it and below it.
    void Unload() override { Owner().Destroy(); }

protected:
    BehaviourModule() = default;
};

class BehaviourModuleLink : public LinkTo<BehaviourModule> {};

} // namespace QuenvarFramework
