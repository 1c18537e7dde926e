/*
 * Keeps one Bullet body in step with one scene object. Poses come in through ReadPose, before a
 * step or a ray, and go out through ShowPose, which blends the poses before and after the latest
 * step. The object's last known pose is remembered, so that a move by somebody else can be told
 * from the body's own. Configure takes the body out of the world, sets it up as static, kinematic
 * or dynamic and puts it back; it needs the shape from BuildShape.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/base/Slot.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace Engine {
namespace {

constexpr float Gravity = 9.81F;
constexpr float SmallestMass = 0.001F;
// Serves both as the least half extent of a piece and as the difference below which a sphere's
// extents count as equal.
constexpr float SmallestHalfSize = 0.005F;

std::unique_ptr<btCollisionShape> MakePiece(ColliderShape::Kind kind, const btVector3& half) {
    using enum ColliderShape::Kind;
    switch (kind) {
    case Sphere: {
        // Only unequal extents need the ellipsoid, a ball of radius 1 scaled by the half extents.
        if (half[half.maxAxis()] - half[half.minAxis()] < SmallestHalfSize)
            return std::make_unique<btSphereShape>(half.x());
        const btVector3 centre(0, 0, 0);
        const btScalar radius = 1;
        auto ellipsoid = std::make_unique<btMultiSphereShape>(&centre, &radius, 1);
        ellipsoid->setLocalScaling(half);
        return ellipsoid;
    }
    case Cylinder: return std::make_unique<btCylinderShape>(half);
    // Bullet wants the height without the round ends. Half extents of 0.5 across and 1 along y
    // give 2 * (1 - 0.5) = 1, and the ends bring it back to 2. A capsule wider than tall becomes a
    // ball.
    case Capsule: return std::make_unique<btCapsuleShape>(half.x(), 2 * std::max(half.y() - half.x(), 0.0F));
    case Plane: return std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    default: return std::make_unique<btBoxShape>(half);
    }
}

/// Finds the first solid thing that a body runs into head on.
class ObstacleSearch : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ObstacleSearch(const btRigidBody& body, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), body_(body) {}

    // The body would otherwise be the first thing its own sweep meets. The base class drops
    // triggers, whose mask is 0.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &body_ && ClosestConvexResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool isNormalInWorld) override {
        // The normal points against the motion only when the body runs into something. Sliding
        // along a floor gives about 0 and moving away gives more; such hits leave the closest
        // fraction as it was.
        const bool isApproaching = hit.m_hitNormalLocal.dot(m_convexToWorld - m_convexFromWorld) < 0;
        return isApproaching ? ClosestConvexResultCallback::addSingleResult(hit, isNormalInWorld) : 1;
    }

private:
    const btRigidBody& body_;
};

} // namespace

PhysicsBody::PhysicsBody(Collider& collider)
    : collider_(collider), world_(&Slot<PhysicsWorld>()), position_(collider.Owner().Position()),
      rotation_(collider.Owner().Rotation()), scale_(collider.Owner().WorldScale()) {
    previous_ = btTransform(ToBullet(rotation_), ToBullet(position_));
    native_.setWorldTransform(previous_);
    native_.setUserPointer(this);
    // Without this flag, adding the body to the world would overwrite the gravity that Configure
    // sets.
    native_.setFlags(native_.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    native_.setSleepingThresholds(0.4F, 1);
    BuildShape();
    Configure();
    world_->Add(*this);
}

PhysicsBody::~PhysicsBody() {
    if (world_) {
        Leave();
        world_->Remove(*this);
    }
}

void PhysicsBody::BuildShape() {
    const std::vector<ColliderShape>& shapes = collider_.Shapes();
    // The old compound goes before its pieces, to which it holds plain pointers; pieces_ owns
    // them. In between, native_ still points at the old shape, so a body must be out of the world
    // when this is called.
    shape_ = std::make_unique<btCompoundShape>(false, static_cast<int>(shapes.size()));
    pieces_.clear();
    coreRadius_ = 0;
    for (const ColliderShape& shape : shapes) {
        const btTransform pose(ToBullet(shape.rotation), ToBullet(shape.position * scale_));
        // How much the object's scale stretches the piece along one of its own axes. For a piece
        // turned 90 degrees about z under a scale of (2, 1, 1), x is stretched by 1 and y by 2.
        const auto stretch = [&](Vector3 axis) { return (shape.rotation * axis * scale_).Length(); };
        btVector3 half = ToBullet(shape.size * Vector3{stretch({1, 0, 0}), stretch({0, 1, 0}), stretch({0, 0, 1})} / 2);
        half.setMax({SmallestHalfSize, SmallestHalfSize, SmallestHalfSize});
        // The thinnest half extent of each piece, and the largest of those: pieces of (1, 0.2, 1)
        // and (0.5, 0.5, 0.5) give 0.5.
        coreRadius_ = std::max(coreRadius_, half[half.minAxis()]);
        shape_->addChildShape(pose, pieces_.emplace_back(MakePiece(shape.shape, half)).get());
    }
    native_.setCollisionShape(shape_.get());
}

// Waking comes before removal, because the neighbours are found through the broadphase box, which
// removal takes away. A body that is not in the world is left alone, so Configure can call this at
// any time.
void PhysicsBody::Leave() {
    if (!native_.isInWorld())
        return;
    world_->WakeAround(native_); // What rests on this body must fall.
    world_->Native().removeRigidBody(&native_);
}

void PhysicsBody::Configure() {
    // Bullet sorts a body by its flags, group and mask when it is added, so these are changed
    // outside the world.
    Leave();
    rigidBody_ = collider_.Owner().GetComponent<RigidBody>();
    Motion motion = Motion::Static;
    if (rigidBody_ && rigidBody_->IsRunning())
        motion = rigidBody_->isKinematic_ ? Motion::Kinematic : Motion::Dynamic;
    if (std::exchange(motion_, motion) != motion) {
        // It goes on from where it is seen, which may be a little behind the simulation.
        previous_ = btTransform(ToBullet(rotation_), ToBullet(position_));
        native_.setWorldTransform(previous_);
    }
    // Bullet works out a kinematic body's speed from this pose, and an older one would give it a
    // false jolt.
    native_.setInterpolationWorldTransform(native_.getWorldTransform());

    btVector3 inertia(0, 0, 0);
    // To Bullet a mass of 0 means immovable, so a dynamic body gets at least SmallestMass.
    const float mass = motion == Motion::Dynamic ? std::max(rigidBody_->mass_, SmallestMass) : 0;
    if (motion == Motion::Dynamic)
        shape_->calculateLocalInertia(mass, inertia);
    native_.setMassProps(mass, inertia);
    native_.updateInertiaTensor();
    native_.setFriction(collider_.Friction());
    native_.setRestitution(collider_.Bounciness());

    int flags = 0;
    if (motion == Motion::Dynamic) {
        native_.setGravity({0, rigidBody_->useGravity_ ? -Gravity * rigidBody_->gravityScale_ : 0, 0});
        native_.setDamping(rigidBody_->damping_, rigidBody_->angularDamping_);
    } else if (motion == Motion::Kinematic) {
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        flags = btCollisionObject::CF_STATIC_OBJECT;
        // Contacts would otherwise treat a body that has become static as if it still moved.
        native_.setLinearVelocity({0, 0, 0});
        native_.setAngularVelocity({0, 0, 0});
    }
    native_.setCollisionFlags(flags);
    // Forced, since the ordinary setter cannot lead out of DISABLE_DEACTIVATION when a kinematic
    // body becomes something else.
    native_.forceActivationState(motion == Motion::Kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    native_.setDeactivationTime(0);

    // Triggers pair up with nothing; the world looks for their overlaps itself.
    const int group = motion == Motion::Dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::StaticFilter;
    // Static and kinematic bodies pair only with dynamic ones, never with each other.
    const int mask = motion == Motion::Dynamic ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::DefaultFilter;
    world_->Native().addRigidBody(&native_, group, collider_.IsTrigger() ? 0 : mask);
}

void PhysicsBody::ReadPose() {
    const SceneObject& object = collider_.Owner();
    // A new scale needs new pieces and a new inertia, so the body leaves, is rebuilt and is added
    // again by Configure.
    if (const Vector3 scale = object.WorldScale(); std::exchange(scale_, scale) != scale) {
        Leave();
        BuildShape();
        Configure();
    }
    const Vector3 position = object.Position();
    const Quaternion rotation = object.Rotation();
    if (position == position_ && rotation == rotation_)
        return;
    position_ = position;
    rotation_ = rotation;
    // The broadphase box is still at the old place here, so this wakes what lay against the body
    // before the move.
    world_->WakeAround(native_);
    // Both ends of the blend move along, so that ShowPose does not draw the jump as a glide.
    previous_ = btTransform(ToBullet(rotation), ToBullet(position));
    // Bullet takes a kinematic body's speed from the pose that it last stepped, so that one is left alone.
    if (motion_ == Motion::Kinematic)
        native_.setWorldTransform(previous_);
    else
        native_.setCenterOfMassTransform(previous_);
    // A ray may follow before the next step, and it finds bodies by their boxes.
    world_->Native().updateSingleAabb(&native_);
}

void PhysicsBody::BeforeStep() {
    ReadPose();
    previous_ = native_.getWorldTransform();
}

void PhysicsBody::AfterStep() {
    if (motion_ == Motion::Dynamic && rigidBody_->isContinuous_ && !collider_.IsTrigger())
        StopAtFirstObstacle();
}

// Bullet's own continuous collision leaves out compound shapes. The body is put back to where it had sunk a little
// into the obstacle, and the next step finds an ordinary contact there.
void PhysicsBody::StopAtFirstObstacle() {
    const btVector3 from = previous_.getOrigin();
    const btVector3 to = native_.getWorldTransform().getOrigin();
    // A move this short cannot carry the core past an obstacle unnoticed. With a core radius of
    // 0.5, a move of 0.4 is let be (0.16 <= 0.25) and one of 0.8 is swept.
    if (from.distance2(to) <= coreRadius_ * coreRadius_)
        return;
    // The smaller ball is what lets the body sink in: a ball of radius 0.5 sweeps with 0.4 and
    // stops about 0.1 deep in a wall met head on.
    const btSphereShape core(coreRadius_ * 0.8F);
    const btQuaternion upright = btQuaternion::getIdentity();
    ObstacleSearch search(native_, from, to);
    world_->Native().convexSweepTest(&core, btTransform(upright, from), btTransform(upright, to), search);
    // Only the position goes back. The velocity stays, for the next step's contact to stop or
    // reflect.
    if (search.hasHit())
        native_.getWorldTransform().setOrigin(from.lerp(to, search.m_closestHitFraction));
}

void PhysicsBody::ShowPose(float fraction) {
    if (motion_ != Motion::Dynamic)
        return;
    // A move made by somebody else since the last look would otherwise be overwritten below.
    ReadPose();
    const btTransform& current = native_.getWorldTransform();
    SceneObject& object = collider_.Owner();
    object.SetPosition(FromBullet(previous_.getOrigin().lerp(current.getOrigin(), fraction)));
    object.SetRotation(Slerp(FromBullet(previous_.getRotation()), FromBullet(current.getRotation()), fraction));
    // Read back from the object, since ReadPose compares exactly and a rounding difference would
    // look like a move by somebody else.
    position_ = object.Position();
    rotation_ = object.Rotation();
}

} // namespace Engine
