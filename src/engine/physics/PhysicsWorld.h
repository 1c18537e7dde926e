#pragma once

#include "engine/physics/PhysicsBody.h"

namespace Engine {

/// A slot: Bullet's world, stepped with the engine. For this library's own files only.
class PhysicsWorld : public Object {
public:
    PhysicsWorld();

    btDiscreteDynamicsWorld& Native() { return world_; }

    void Add(PhysicsBody& body) { bodies_.push_back(&body); }
    void Remove(PhysicsBody& body) { std::erase(bodies_, &body); }

    /// Wakes `body` and whatever is near enough to touch it.
    void WakeAround(const btRigidBody& body);

    /// Catches up with the objects that have been moved since the latest step.
    void ReadPoses();

    void Step();

private:
    struct Overlap {
        Ref<Collider> first;
        Ref<Collider> second;

        bool operator==(const Overlap& other) const;
    };

    void ShowPoses();
    void FindOverlaps();
    void ReportOverlaps();

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<PhysicsBody*> bodies_; // Each takes itself out.
    std::vector<Overlap> overlaps_;
    std::vector<Overlap> earlierOverlaps_;
};

} // namespace Engine
