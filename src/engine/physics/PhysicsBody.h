#pragma once

#include "engine/physics/Bullet.h"
#include "engine/physics/Collider.h"

namespace Engine {

class PhysicsWorld;
class RigidBody;

/// A running collider as Bullet sees it, and the traffic of poses between the two. For this library's own files only.
class PhysicsBody {
public:
    explicit PhysicsBody(Collider& collider);
    PhysicsBody(const PhysicsBody&) = delete;
    ~PhysicsBody();

    static PhysicsBody& Of(const btCollisionObject& native) {
        return *static_cast<PhysicsBody*>(native.getUserPointer());
    }

    Collider& GetCollider() const { return collider_; }
    btRigidBody& Native() { return native_; }
    bool IsStatic() const { return motion_ == Motion::Static; }

    /// Takes over the settings of the collider and of its rigid body.
    void Configure();

    /// Follows the object, if somebody else has moved it.
    void ReadPose();

    void BeforeStep();
    void AfterStep();

    /// Puts the object `fraction` of the way from the pose before the latest step to the one after it.
    void ShowPose(float fraction);

private:
    enum class Motion { Static, Kinematic, Dynamic };

    void BuildShape();
    void Leave();
    void StopAtFirstObstacle();

    Collider& collider_; // It owns this.
    Ref<PhysicsWorld> world_;
    Ref<RigidBody> rigidBody_;
    std::vector<std::unique_ptr<btCollisionShape>> pieces_;
    std::unique_ptr<btCompoundShape> shape_;
    btRigidBody native_{0, nullptr, nullptr};
    Motion motion_ = Motion::Static;
    float coreRadius_ = 0; ///< Of a ball that roughly fits inside.
    btTransform previous_;

    // The object's pose when it was last read or written.
    Vector3 position_;
    Quaternion rotation_;
    Vector3 scale_;
};

} // namespace Engine
