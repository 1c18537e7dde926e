/*
 * Checks state playback on a clone of a chest asset that is written as JSON before each test. The
 * fixture registers the animation types, loads the template and keeps references to the clone's
 * animator and its "Lid", whose transform the tests read after stepping the engine. The expected
 * values count 60 steps as one second.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/RegisterTypes.h"
#include "engine/assets/Resources.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class AnimatorTest : public Support::EngineTest {
protected:
    AnimatorTest() { RegisterAnimationTypes(); }

    void SetUp() override {
        EngineTest::SetUp();
        WriteAsset("Chest.json", R"({
            "components": { "Animator": { "states": [
                { "name": "Open", "tracks": [
                    { "target": "Lid", "smooth": false,
                      "keys": [{ "time": 0 }, { "time": 1, "value": [0, 4, 0] }, { "time": 2, "value": [0, 2, 0] }] },
                    { "target": ".", "property": "Scale", "keys": [{ "time": 0.5, "value": [3, 3, 3] }] }] },
                { "name": "Spin", "loop": true, "tracks": [
                    { "target": "Lid", "property": "Rotation", "smooth": false,
                      "keys": [{ "time": 0 }, { "time": 1, "value": [0, 0, 100] }] }] }] } },
            "children": [{ "name": "Lid" }] })");
        animator = Instantiate(Resources::Load<Animator>("Chest"));
        lid = animator->Owner().Find("Lid");
    }

    Ref<Animator> animator;
    Ref<SceneObject> lid;
};

TEST_F(AnimatorTest, PlaysAStateOnTheCloneAndStaysAtItsEnd) {
    animator->Play("Open");
    // No step has run yet, so Play itself applies the state. The scale track's sole key lies at
    // 0.5, and its value holds before that time too.
    EXPECT_EQ(animator->Owner().LocalScale().x, 3);
    Step(30);
    EXPECT_NEAR(lid->LocalPosition().y, 2, 0.01F);
    // Reaches 1.5 seconds, halfway from 4 down to 2, hence 3.
    Step(60);
    EXPECT_NEAR(lid->LocalPosition().y, 3, 0.01F);
    EXPECT_TRUE(animator->IsPlaying("Open"));
    Step(60);
    EXPECT_EQ(lid->LocalPosition().y, 2);
    EXPECT_FALSE(animator->IsPlaying("Open"));
}

TEST_F(AnimatorTest, LoopsFromAChosenTimeAndOutlivesItsTarget) {
    // Half a second on from 0.75 is 1.25, which wraps to 0.25 of the one-second loop: 25 of 100
    // degrees.
    animator->Play(Animator::StateHash("Spin"), 0.75F);
    Step(30);
    EXPECT_NEAR(lid->LocalRotation().EulerAngles().z, 25, 0.1F);

    animator->Play("Missing");
    lid->Destroy();
    Step(2);
    EXPECT_TRUE(animator->IsPlaying("Spin"));
}

} // namespace
} // namespace Engine
