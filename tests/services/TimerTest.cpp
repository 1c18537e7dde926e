/*
 * Tests the timer's waits: scaled and unscaled time, order within a frame, cancelling, forgetting,
 * exceptions and use from other threads. Waits are promises that make progress only as frames are
 * stepped, so each test starts some, steps, and looks at what is still pending. A cancelled,
 * failed or abandoned wait stays pending for good and is not rejected.
 */
#include "engine/base/Time.h"
#include "services/QuenvarFramework.CoroutimeTimer/CoroutineTimer.h"
#include "support/app/AppTest.h"

#include <gmock/gmock.h>

#include <thread>

namespace QuenvarFramework {

namespace {

using testing::ElementsAre;

class TimerTest : public Support::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Boot();
        Step();
        timer = Module<CoroutineTimer>();
    }

    Ref<CoroutineTimer> timer;
};

TEST_F(TimerTest, OnlyTheScaledWaitStandsStillWithTheGame) {
    // At scale 0 the game's time stands still, so the scaled wait gains nothing from the 1.1
    // seconds stepped below.
    Time::SetScale(0);
    const IPromise<> scaled = timer->WaitFor(1);
    const IPromise<> real = timer->WaitForUnscaled(1);
    StepFor(0.9);
    EXPECT_TRUE(real.IsPending());
    StepFor(0.2);
    EXPECT_FALSE(real.IsPending());

    // At double speed 0.4 seconds count as 0.8, short of the 1 awaited; 0.2 more make 1.2.
    Time::SetScale(2);
    StepFor(0.4);
    EXPECT_TRUE(scaled.IsPending());
    StepFor(0.2);
    EXPECT_FALSE(scaled.IsPending());
}

TEST_F(TimerTest, AFrameRunsTheUpdateThenTheQueueThenTheEndOfFrameWaits) {
    std::vector<std::string> order;
    // Registered first but run last, because this wait ends after the frame is drawn.
    timer->WaitForNextFrame().Done([&] { order.emplace_back("drawn"); });
    timer->WaitForMainThread().Done([&] {
        order.emplace_back("queued");
        // Added while the queue is being worked off, and still run in the same frame, ahead of the
        // drawing.
        timer->WaitUntil([] { return true; }).Done([&] { order.emplace_back("queued meanwhile"); });
    });
    timer->OnUpdate().Subscribe([&] { order.emplace_back("update"); });
    engine->On(FramePhase::Draw).Subscribe([&] { order.emplace_back("draw"); });
    EXPECT_TRUE(order.empty());
    Step();
    EXPECT_THAT(order, ElementsAre("update", "queued", "queued meanwhile", "draw", "drawn"));
}

TEST_F(TimerTest, EvaluateRunsFromZeroToExactlyOne) {
    // Frames of 0.375 give 0, 0.375, 0.75 and then 1.125, which is cut to 1. These fractions are
    // exact in binary, so they can be compared for equality. A zero or negative duration still
    // reports both ends, 0 and 1.
    const std::pair<float, std::vector<float>> cases[] = {{1, {0, 0.375F, 0.75F, 1}}, {0, {0, 1}}, {-1, {0, 1}}};
    for (const auto& [duration, expected] : cases) {
        std::vector<float> seen;
        const IPromise<> wait = timer->Evaluate(duration, [&](float fraction) { seen.push_back(fraction); });
        // Lasts longer than the longest case, so a call after the final 1 would show up.
        StepFor(3, 0.375);
        EXPECT_EQ(seen, expected) << duration;
        EXPECT_FALSE(wait.IsPending());
    }
}

TEST_F(TimerTest, CancelStopsOnlyAWaitThatHasBegun) {
    EXPECT_FALSE(timer->Cancel(nullptr));
    const IPromise<> early = timer->WaitFor(1);
    const IPromise<> running = timer->WaitFor(1);
    // No frame has passed since WaitFor, so the wait has not begun; Cancel answers false and the
    // wait later ends as usual.
    EXPECT_FALSE(timer->Cancel(early));
    Step();
    EXPECT_TRUE(timer->Cancel(running));
    // The first Cancel already took it off, so there is nothing left to cancel.
    EXPECT_FALSE(timer->Cancel(running));
    StepFor(2);
    EXPECT_FALSE(early.IsPending());
    EXPECT_TRUE(running.IsPending());
}

TEST_F(TimerTest, FinishedWaitsAreForgottenUnlessSomebodyHoldsThem) {
    const IPromise<> held = timer->WaitForNextFrame();
    bool longWaitEnded = false;
    // Nobody holds this promise, but it is unfinished, so the cleaning up must leave it alone.
    timer->WaitFor(60).Done([&] { longWaitEnded = true; });
    for (int i = 0; i < 1000; ++i) {
        timer->WaitForNextFrame();
        Step();
    }
    // The bound is loose: finished waits may linger for a while as long as they do not pile up to
    // a thousand.
    EXPECT_LT(timer->RememberedWaits(), 100U);
    // The held wait ended long ago, but it is still remembered because the test keeps its promise.
    EXPECT_TRUE(timer->Cancel(held));
    StepFor(60, 1);
    EXPECT_TRUE(longWaitEnded);
}

TEST_F(TimerTest, WhatThrowsIsLoggedAndHoldsUpNothingForLong) {
    const IPromise<> throwing = timer->WaitUntil([]() -> bool { throw Error("condition"); });
    const IPromise<> missing = timer->Evaluate(1, nullptr);
    timer->WaitForMainThread().Done([] { throw Error("callback"); });
    const IPromise<> behind = timer->WaitForMainThread();
    Step();
    // One error each for the throwing condition, the missing callback and the throwing callback.
    EXPECT_EQ(log.TakeErrors().size(), 3U);
    // The exception ahead of it in the queue delays this wait beyond the current frame, but it
    // does end later.
    EXPECT_TRUE(behind.IsPending());
    StepFor(2);
    EXPECT_FALSE(behind.IsPending());
    EXPECT_TRUE(throwing.IsPending() && missing.IsPending());
}

TEST_F(TimerTest, AWaitEndsQuietlyWithItsConditionsReceiver) {
    const auto captured = std::make_shared<int>();
    auto receiver = std::make_unique<Object>();
    const IPromise<> wait = timer->WaitUntil(Guard(receiver.get(), [captured] { return false; }));
    receiver.reset();
    Step(2);
    EXPECT_TRUE(wait.IsPending());
    // Only the test's own pointer is left, so the condition and its captures were released
    // together with the wait.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TimerTest, AWorkersCallbacksRunOnceOnTheMainThreadWhereverTheDrainFalls) {
    constexpr int Workers = 3;
    constexpr int Rounds = 200;
    std::vector<std::thread::id> ranOn;
    std::atomic<int> working = Workers;
    // Declared after what the workers use, so they are joined before those variables are
    // destroyed.
    std::vector<std::jthread> workers;
    for (int i = 0; i < Workers; ++i) {
        workers.emplace_back([&, &shared = *timer] {
            for (int round = 0; round < Rounds; ++round) {
                const IPromise<> wait = round % 3 ? shared.WaitForMainThread() : shared.WaitForNextFrame();
                // In every fourth round Done is attached to a promise that has already settled; in
                // the others it races with the main thread.
                while (round % 4 == 0 && wait.IsPending())
                    std::this_thread::yield();
                // The vector has no lock, because these callbacks are expected on the main thread
                // alone.
                wait.Done([&] { ranOn.push_back(std::this_thread::get_id()); });
            }
            --working;
        });
    }
    while (working > 0)
        Step();
    // The last worker may have finished just after a drain, so its remaining callbacks need
    // further frames.
    Step(2);
    // 3 workers with 200 rounds give 600 entries; a lost, repeated or misplaced callback would
    // break the equality.
    EXPECT_EQ(ranOn, std::vector(Workers * Rounds, std::this_thread::get_id()));
}

} // namespace

} // namespace QuenvarFramework
