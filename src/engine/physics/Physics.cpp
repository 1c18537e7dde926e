/*
 * Answers ray queries from the Bullet world. Raycast first brings the bodies up to date with their
 * objects, then lets RaySearch filter the candidates by layer and keep the nearest hit, which it
 * turns back into a collider and a point.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Slot.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

class RaySearch : public btCollisionWorld::ClosestRayResultCallback {
public:
    RaySearch(Vector3 from, Vector3 to, LayerMask layers)
        : ClosestRayResultCallback(ToBullet(from), ToBullet(to)), layers_(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody& body = PhysicsBody::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        // The shift binds before the &: a mask of 4 lets layer 2 through, as 4 >> 2 is 1. Bullet's
        // own filter is not asked, since it would leave out triggers, whose mask is 0.
        return (layers_ >> body.GetCollider().Owner().Layer() & 1U) != 0;
    }

private:
    LayerMask layers_;
};

} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    PhysicsWorld& world = Slot<PhysicsWorld>();
    // Objects may have moved since the last step, and the ray must meet them where they are now.
    world.ReadPoses();
    RaySearch search(ray.origin, ray.At(length), layers);
    world.Native().rayTest(search.m_rayFromWorld, search.m_rayToWorld, search);
    if (!search.hasHit())
        return std::nullopt;
    return RaycastHit{&PhysicsBody::Of(*search.m_collisionObject).GetCollider(), FromBullet(search.m_hitPointWorld)};
}

} // namespace Engine
