/*
 * Steps the Bullet world in FramePhase::FixedStep and shows the result in FramePhase::Layout. A
 * step reads the objects' poses, simulates, corrects fast bodies, refreshes the boxes and only
 * then looks for trigger overlaps. The overlaps of this step and the one before are kept, and
 * their difference becomes the enter and exit events. Handlers run last, when no loop over bodies_
 * is under way, because they may add or remove bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"

#include <algorithm>

namespace Engine {
namespace {

/// Calls `found` for each point at which a body is inside another.
template <class Found>
class OverlapSearch : public btCollisionWorld::ContactResultCallback {
public:
    OverlapSearch(PhysicsBody& body, Found found) : body_(body), found_(found) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Stands in for Bullet's group and mask test, which would refuse every trigger. At least
        // one of the two must not be static.
        return !body_.IsStatic() ||
               !PhysicsBody::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject)).IsStatic();
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports points that are close but not yet touching, at a distance above 0.
        // Our body may come as a or as b, so the other one is picked.
        if (point.getDistance() <= 0)
            found_(PhysicsBody::Of(*(a->getCollisionObject() == &body_.Native() ? b : a)->getCollisionObject()));
        return 0;
    }

private:
    PhysicsBody& body_;
    Found found_;
};

void Tell(const Ref<Collider>& collider, Event<Collider&> Collider::*event, const Ref<Collider>& other) {
    // Asked before each event, as an earlier handler may have disabled or destroyed either
    // collider.
    if (collider && other && collider->IsRunning() && other->IsRunning())
        RunLogged([&] { ((*collider).*event).Raise(*other); });
}

} // namespace

bool PhysicsWorld::Overlap::operator==(const Overlap& other) const {
    // Two triggers find each other, once from each side, and must count as one pair.
    return (first == other.first && second == other.second) || (first == other.second && second == other.first);
}

PhysicsWorld::PhysicsWorld() {
    // Boxes of sleeping bodies are not refreshed in a step, which is why ReadPose updates the box
    // of a body it moves.
    world_.setForceUpdateAllAabbs(false);
    // A round shape gains one contact a step. If those are forgotten at the usual distance, a disc under a load rocks
    // from rim to rim and works its way into the ground.
    gContactBreakingThreshold = 0.08F;
    gDeactivationTime = 0.5F; // A pile sleeps only when all of it has been calm this long, and shivers until then.
    Runtime::Current().On(FramePhase::FixedStep).Subscribe(Bind(this, &PhysicsWorld::Step));
    Runtime::Current().On(FramePhase::Layout).Subscribe(Bind(this, &PhysicsWorld::ShowPoses));
}

// Wakes the bodies whose boxes touch this one's, before it moves or leaves. The body must be in
// the world, since its box comes from the broadphase handle.
void PhysicsWorld::WakeAround(const btRigidBody& body) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
            return true;
        }
    } waker;
    const btBroadphaseProxy& proxy = *body.getBroadphaseHandle();
    // A trigger that is static or kinematic holds nothing up, so nothing needs waking.
    if (proxy.m_collisionFilterMask != 0 || !body.isStaticOrKinematicObject())
        broadphase_.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}

void PhysicsWorld::ReadPoses() {
    for (PhysicsBody* body : bodies_)
        body->ReadPose();
}

void PhysicsWorld::Step() {
    if (bodies_.empty())
        return;
    for (PhysicsBody* body : bodies_)
        body->BeforeStep();
    // With 0 substeps Bullet takes exactly one step of the given length and keeps no clock of its
    // own.
    world_.stepSimulation(Time::FixedDelta, 0);
    for (PhysicsBody* body : bodies_)
        body->AfterStep();
    world_.updateAabbs(); // Rays and triggers look for bodies where they are now.
    FindOverlaps();
    ReportOverlaps();
}

void PhysicsWorld::ShowPoses() {
    const float fraction = Runtime::Current().FixedStepFraction();
    for (PhysicsBody* body : bodies_)
        body->ShowPose(fraction);
}

void PhysicsWorld::FindOverlaps() {
    // The latest list becomes the earlier one, and the older list is emptied for reuse.
    std::swap(overlaps_, earlierOverlaps_);
    overlaps_.clear();
    for (PhysicsBody* body : bodies_) {
        if (!body->GetCollider().IsTrigger())
            continue;
        OverlapSearch search(*body, [&](const PhysicsBody& other) {
            Overlap overlap{&body->GetCollider(), &other.GetCollider()};
            // One pair can touch at many points but is listed once.
            if (std::ranges::count(overlaps_, overlap) == 0)
                overlaps_.push_back(std::move(overlap));
        });
        world_.contactTest(&body->Native(), search);
    }
}

// Reports what is in one list and not in the other. If A-B and A-C overlapped before and A-C and
// A-D do now, A-B exits, A-D enters and A-C stays silent. Exits are raised before entries.
void PhysicsWorld::ReportOverlaps() {
    const auto report = [](const std::vector<Overlap>& all, const std::vector<Overlap>& except, auto event) {
        for (const Overlap& overlap : all) {
            if (std::ranges::count(except, overlap) == 0) {
                Tell(overlap.first, event, overlap.second);
                Tell(overlap.second, event, overlap.first);
            }
        }
    };
    report(earlierOverlaps_, overlaps_, &Collider::triggerExited);
    report(overlaps_, earlierOverlaps_, &Collider::triggerEntered);
}

} // namespace Engine
