/*
 * Enters Body2D, Collider and RigidBody in the type registry under the name "Engine".
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

void RegisterPhysicsTypes() {
    TypeRegistry::Add<Body2D, Collider, RigidBody>("Engine");
}

} // namespace Engine
