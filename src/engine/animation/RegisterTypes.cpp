/*
 * Adds the animator to the type registry, passing it "Engine".
 */
#include "engine/animation/RegisterTypes.h"

#include "engine/animation/Animator.h"

namespace Engine {

void RegisterAnimationTypes() {
    TypeRegistry::Add<Animator>("Engine");
}

} // namespace Engine
