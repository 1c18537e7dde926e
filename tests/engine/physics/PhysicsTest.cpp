/*
 * Drops, pushes and shoots simple bodies in a running engine and checks where they end up. Fixed()
 * makes an object with only a collider, which stays put, and Loose() adds a RigidBody so that it
 * moves. Tests then advance time by frames or seconds and read positions from the owning object.
 * Triggers are checked through the events they raise, and rays are cast directly between steps.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/RigidBody.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using enum ColliderShape::Kind;
using testing::ElementsAre;

class PhysicsTest : public Support::EngineTest {
protected:
    // The default is a list holding one default shape, not an empty list.
    static Ref<Collider> Fixed(Vector3 position, std::vector<ColliderShape> shapes = {{}}) {
        const Ref<SceneObject> object = SceneObject::Create("Thing");
        object->SetPosition(position);
        return object->AddComponent<Collider>(std::move(shapes));
    }

    static Ref<RigidBody> Loose(Vector3 position, std::vector<ColliderShape> shapes = {{}}) {
        return Fixed(position, std::move(shapes))->Owner().AddComponent<RigidBody>();
    }

    static Vector3 Where(const Ref<RigidBody>& body) { return body->Owner().Position(); }
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheGround) {
    const Quaternion lying = Quaternion::Euler({0, 0, 90});
    // Each height is the distance from the object's origin to its lowest point. The flattened
    // sphere takes its diameter from 0.8, not 2. The capsule lies on its side, so half its
    // thickness of 0.5 counts. The paired boxes are centred 1 below the origin and reach 0.5
    // further, giving 1.5.
    const std::pair<std::vector<ColliderShape>, float> cases[] = {
        {{{Box, {1, 0.6F, 1}}}, 0.3F},
        {{{Sphere}}, 0.5F},
        {{{Sphere, {2, 0.8F, 2}}}, 0.4F},
        {{{Cylinder, {1, 0.4F, 1}}}, 0.2F},
        {{{Capsule, {0.5F, 2, 0.5F}, {}, lying}}, 0.25F},
        {{{Box, {1, 1, 1}, {-1, -1, 0}}, {Box, {1, 1, 1}, {1, -1, 0}}}, 1.5F},
    };
    Fixed({}, {{Plane}});
    for (const auto& [shapes, height] : cases) {
        const Ref<RigidBody> body = Loose({0, 2, 0}, shapes);
        EXPECT_TRUE(StepUntil([&] { return body->IsSleeping(); })) << height;
        EXPECT_NEAR(Where(body).y, height, 0.05F);
        // Clears the ground for the next shape.
        body->Owner().Destroy();
    }
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportGoes) {
    // A sleeping body stays where it is until something wakes it, so each way of losing the
    // support has to do that.
    const std::vector<Action<Collider&>> ways = {
        [](Collider& support) { support.Owner().Destroy(); },
        [](Collider& support) { support.SetTrigger(true); },
        [](Collider& support) {
            support.Owner().SetPosition({50, 0, 0});
        },
    };
    for (const auto& takeAway : ways) {
        const Ref<Collider> support = Fixed({});
        const Ref<RigidBody> body = Loose({0, 1, 0});
        ASSERT_TRUE(StepUntil([&] { return body->IsSleeping(); }));
        takeAway(*support);
        StepFor(1);
        EXPECT_LT(Where(body).y, -2);
    }
}

TEST_F(PhysicsTest, AKinematicBodyPushesOthersAndFliesOnWhenReleased) {
    const Ref<RigidBody> hand = Loose({});
    const Ref<RigidBody> pushed = Loose({1.5F, 0, 0});
    hand->SetKinematic(true);
    // Without gravity it stays level with the hand that pushes it.
    pushed->SetUseGravity(false);
    for (int frame = 1; frame <= 50; ++frame) {
        hand->MovePosition({frame * 0.04F, 0, 0});
        engine->Step(0.02);
    }
    // 50 moves of 0.04 make 2, and the pushed body must stay about one unit ahead.
    EXPECT_EQ(Where(hand), (Vector3{2, 0, 0}));
    EXPECT_GT(Where(pushed).x, 2.9F);

    hand->SetKinematic(false);
    // 0.04 per 0.02 seconds is a speed of 2, which the body keeps when physics takes over.
    EXPECT_NEAR(hand->Velocity().x, 2, 0.01F);
    StepFor(0.5);
    EXPECT_LT(Where(hand).y, -1);
}

TEST_F(PhysicsTest, AFallingBodyIsShownMovingInEveryFrame) {
    const Ref<RigidBody> body = Loose({});
    StepFor(0.1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Where(body).y;
        // The shown position has to drop in such short frames too, whether or not a physics step
        // falls into each.
        engine->Step(1.0 / 144);
        EXPECT_LT(Where(body).y, before);
    }
}

TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByAThinWall) {
    Fixed({10, 0, 0}, {{Box, {0.1F, 50, 50}}});
    for (const bool isContinuous : {false, true}) {
        const Ref<RigidBody> bullet = Loose({}, {{Sphere, {0.5F, 0.5F, 0.5F}}});
        bullet->SetContinuous(isContinuous);
        // At this speed the ball covers 3 units in a hundredth of a second, while ball and wall
        // together are only 0.6 thick, so it can pass the wall between two steps.
        bullet->SetVelocity({300, 0, 0});
        StepFor(0.3);
        EXPECT_EQ(Where(bullet).x < 10, isContinuous);
    }
}

TEST_F(PhysicsTest, ATriggerReportsEachPassageOnceAndStopsNothing) {
    std::vector<std::string> events;
    const Ref<Collider> gate = Fixed({});
    gate->SetTrigger(true);
    gate->triggerEntered.Subscribe([&](Collider& other) { events.push_back("in " + other.Owner().Name()); });
    gate->triggerExited.Subscribe([&](Collider& other) { events.push_back("out " + other.Owner().Name()); });
    // The post never moves, and the expected events do not mention it.
    Fixed({0.9F, 5, 0}, {{Box, {0.1F, 20, 0.1F}, {-0.4F, 0, 0.5F}}})->Owner().SetName("Post");

    // Two shapes on one object still count as one visitor, with one entry and one exit.
    Loose({0, 2, 0}, {{Sphere, {0.4F, 0.4F, 0.4F}}, {Box, {0.2F, 0.2F, 0.2F}}})->Owner().SetName("Ball");
    StepFor(1.5);
    EXPECT_THAT(events, ElementsAre("in Ball", "out Ball"));

    // Changing what a body is does not make it leave and enter again.
    events.clear();
    const Ref<RigidBody> hand = Loose({-0.5F, 0, -0.5F});
    hand->SetKinematic(true);
    Step(3);
    // Becoming a trigger while inside the gate must add no events; only the later move away ends
    // the visit.
    hand->Owner().GetComponent<Collider>()->SetTrigger(true);
    Step(3);
    hand->MovePosition({-5, 0, 0});
    Step(3);
    EXPECT_THAT(events, ElementsAre("in Thing", "out Thing"));
}

TEST_F(PhysicsTest, ATriggerHandlerMayDestroyBothSides) {
    const Ref<Collider> gate = Fixed({}, {{Box, {5, 1, 5}}});
    gate->SetTrigger(true);
    int entries = 0;
    // Both bodies start inside the gate. The first entry destroys the gate, so the second must no
    // longer be reported.
    gate->triggerEntered.Subscribe([&](Collider& other) {
        ++entries;
        other.Owner().Destroy();
        gate->Owner().Destroy();
    });
    Loose({-1, 0, 0});
    Loose({1, 0, 0});
    Step(5);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayers) {
    const Ref<Collider> nearer = Fixed({0, 0, 3});
    const Ref<Collider> farther = Fixed({0, 0, 6});
    nearer->SetTrigger(true);
    farther->Owner().SetLayer(4);
    const Ray ray;

    EXPECT_EQ(Physics::Raycast(ray, 100).value().collider, nearer);
    // The mask has one bit per layer, so bit 4 skips the nearer collider. Without a mask, the ray
    // finds it even though it is a trigger.
    EXPECT_EQ(Physics::Raycast(ray, 100, 1U << 4).value().collider, farther);
    EXPECT_FALSE(Physics::Raycast(ray, 2));

    // It needs no step to see a change.
    nearer->Owner().SetPosition({5, 0, 0});
    farther->Owner().SetLocalScale({2, 2, 2});
    // Scaled to twice its size around z 6, the near face lies at 5.
    EXPECT_NEAR(Physics::Raycast(ray, 100).value().point.z, 5, 0.01F);
}

TEST_F(PhysicsTest, AFlatBodyFliesTheSameWayAtEveryFrameRate) {
    for (const int frames : {10, 100}) {
        const Ref<Body2D> body = SceneObject::Create("Coin")->AddComponent<Body2D>();
        body->SetSimulated(false);
        // A force added while the body is not simulated must be dropped. If kept, it would add 200
        // times the sideways push given below.
        body->AddForce({1e6F, 0});
        Step(3);
        body->SetSimulated(true);
        body->AddForce({5000, 60000});
        body->AddTorque(50);
        // Both runs last one second, in frames of 0.1 or 0.01, and must end alike.
        for (int frame = 0; frame < frames; ++frame)
            engine->Step(1.0 / frames);
        EXPECT_LT(Distance(body->Owner().Position(), {100, 0, 0}), 0.1F);
        // 57.3 degrees is one radian.
        EXPECT_NEAR(body->Owner().Rotation().EulerAngles().z, 57.3F, 0.1F);
    }
}

} // namespace
} // namespace Engine
