/*
 * Feeds touches, keys and wheel turns to Input between frames and checks what each Step() then
 * shows. Fed events stay invisible until a step. Touch phases that arrive together are spread over
 * successive frames, while wheel turns are added up.
 */
#include "engine/input/Input.h"

#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

using InputTest = Support::EngineTest;

TEST_F(InputTest, TouchesFedInOneFrameShowEachPhaseInTurn) {
    Input& input = Slot<Input>();
    // No touch has begun, so this move must leave no trace.
    input.MoveTouch({1, 1});
    input.BeginTouch({10, 10});
    input.MoveTouch({12, 10});
    input.EndTouch({15, 10});
    input.BeginTouch({50, 50});
    EXPECT_TRUE(input.Touches().empty());

    const auto expectNext = [&](TouchPhase phase, Vector2 position, Vector2 delta = {}) {
        Step();
        ASSERT_EQ(input.Touches().size(), 1U);
        EXPECT_EQ(input.Touches()[0].phase, phase);
        EXPECT_EQ(input.Touches()[0].position, position);
        EXPECT_EQ(input.Touches()[0].delta, delta);
        EXPECT_EQ(input.PointerPosition(), position);
    };
    expectNext(TouchPhase::Began, {10, 10});
    // The move to 12 gets no frame of its own; the delta of 5 runs from the shown 10 to 15.
    expectNext(TouchPhase::Ended, {15, 10}, {5, 0});
    expectNext(TouchPhase::Began, {50, 50});
    expectNext(TouchPhase::Stationary, {50, 50});
    input.MoveTouch({50, 60});
    expectNext(TouchPhase::Moved, {50, 60}, {0, 10});
    input.CancelTouch();
    // Cancelling keeps the last position and reports no movement.
    expectNext(TouchPhase::Canceled, {50, 60});
    Step();
    EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputTest, KeysAndTheWheelLastOneFrame) {
    Input& input = Slot<Input>();
    input.PressKey(Key::Back);
    input.TurnWheel(1);
    input.TurnWheel(2);
    Step();
    EXPECT_TRUE(input.WasPressed(Key::Back));
    EXPECT_FALSE(input.WasPressed(Key::Enter));
    EXPECT_EQ(input.Wheel(), 3);
    Step();
    EXPECT_FALSE(input.WasPressed(Key::Back));
    EXPECT_EQ(input.Wheel(), 0);
}

} // namespace
} // namespace Engine
