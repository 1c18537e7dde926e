/*
 * Checks when coroutines started on a component resume, what ends them and where their exceptions
 * go. The fixture's routines write to the trace or count in a shared integer, while the tests
 * start them on a host and step frames.
 */
#include "Probe.h"

#include "engine/base/Time.h"

using namespace Engine;

namespace {

class RoutineTest : public SceneTest {
protected:
    Routine Note(Wait wait, std::string text) {
        co_await wait;
        trace += text;
    }

    // The pointer is taken by value, so its use count tells whether the coroutine still holds its
    // arguments.
    Routine Tick(std::shared_ptr<int> ticks) {
        while (true) {
            ++*ticks;
            co_await NextFrame();
        }
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("inner");
    }

    Routine Nest() {
        co_await Note(NextFrame(), "one ");
        try {
            co_await Fail();
        } catch (const Error&) {
            trace += "caught ";
        }
        co_await Fail();
        trace += "unreachable";
    }

    // Takes a pointer because the handle is assigned after StartRoutine returns; the first wait
    // puts off its use until then.
    Routine StopItself(const RoutineHandle* self) {
        co_await NextFrame();
        self->Stop();
        trace += "runs on ";
        co_await NextFrame();
        trace += "unreachable";
    }

    static Ref<Component> Host() { return SceneObject::Create("host")->AddComponent<Component>(); }
};

} // namespace

TEST_F(RoutineTest, EachWaitResumesAtItsOwnPoint) {
    const Ref<Component> host = Host();
    engine->On(FramePhase::Draw).Subscribe([&] { trace += Time::FrameCount() <= 2 ? "draw " : ""; });
    engine->On(FramePhase::Input).Subscribe([&] {
        if (Time::FrameCount() != 1)
            return;
        // All start in the input phase of frame 1. The real second ends in frame 61; at half speed
        // the scaled one takes 120 frames and ends in frame 121.
        host->StartRoutine(Note(Seconds(1), "scaled "));
        host->StartRoutine(Note(RealSeconds(1), "real "));
        host->StartRoutine(Note(Seconds(0), "zero "));
        host->StartRoutine(Note(NextFrame(), "next "));
        host->StartRoutine(Note(EndOfFrame(), "end "));
    });
    Time::SetScale(0.5F);
    Step(60);
    EXPECT_EQ(TakeTrace(), "draw end zero next draw ");
    Step();
    EXPECT_EQ(TakeTrace(), "real ");
    Step(59);
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "scaled ");
}

TEST_F(RoutineTest, EndsWithItsComponentOrObjectAndReleasesItsArguments) {
    const std::pair<void (*)(Component&), bool> cases[] = {
        {[](Component& host) { host.SetEnabled(false); }, true},
        {[](Component& host) { host.StopAllRoutines(); }, false},
        {[](Component& host) { host.Remove(); }, false},
        {[](Component& host) { host.Owner().Destroy(); }, false},
        {[](Component& host) {
             // Switching the object off ends them for good, even if it is switched on again at
             // once.
             host.Owner().SetActive(false);
             host.Owner().SetActive(true);
         },
         false},
    };
    for (const auto& [disturb, survives] : cases) {
        const auto ticks = std::make_shared<int>();
        const Ref<Component> host = Host();
        const RoutineHandle handle = host->StartRoutine(Tick(ticks));
        EXPECT_EQ(*ticks, 1);
        disturb(*host);
        Step(2);
        // One tick at the start, plus one for each of the two frames if the routine survives.
        EXPECT_EQ(*ticks, survives ? 3 : 1);
        EXPECT_EQ(handle.IsRunning(), survives);
        EXPECT_EQ(ticks.use_count(), survives ? 2 : 1);
    }
}

TEST_F(RoutineTest, AwaitsOtherRoutinesAndLogsWhatEscapes) {
    Host()->StartRoutine(Nest());
    Step(4);
    EXPECT_EQ(trace, "one caught ");
    // The first failure is caught inside Nest; the second escapes and is logged once.
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"Error: inner"});
    // Left suspended, so that the teardown meets a routine waiting for another.
    Host()->StartRoutine(Nest());
}

TEST_F(RoutineTest, MayStopItself) {
    RoutineHandle handle;
    handle = Host()->StartRoutine(StopItself(&handle));
    Step(3);
    // Stopping a routine that has already ended does nothing.
    handle.Stop();
    EXPECT_EQ(trace, "runs on ");
}
