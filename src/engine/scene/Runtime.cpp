#include "engine/scene/Runtime.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

// After a stall the game goes on where it was, instead of leaping ahead or falling ever further behind.
constexpr double LongestFrame = 0.25;
constexpr int MaxFixedStepsPerFrame = 5;

} // namespace

Runtime::Runtime(RuntimeSettings settings) : settings_(std::move(settings)) {
    // These three are filled first so that they go last, whatever the other slots' destructors ask of them.
    slots_.Fill(std::shared_ptr<Runtime>(std::shared_ptr<void>(), this));
    Time::SetScale(1);
    World::Current();

    for (const Type* type : TypeRegistry::All()) {
        if (const auto* hook = type->OwnDeclarations().Find<LoadHook>())
            RunLogged(hook->run);
    }
}

Runtime::~Runtime() {
    World& world = World::Current();
    world.SendQuit();
    world.DestroyScenes([](SceneId scene) { return scene != SceneId::Persistent; });
    world.DestroyScenes([](SceneId) { return true; });
    slots_.Clear();
}

Runtime& Runtime::Current() {
    Runtime* runtime = FindSlot<Runtime>();
    if (!runtime)
        throw Error(ErrorKind::InvalidOperation, "No engine is running");
    return *runtime;
}

void Runtime::Step(double seconds) {
    if (std::exchange(stepping_, true))
        throw Error(ErrorKind::InvalidOperation, "A frame cannot be stepped from inside another");
    World& world = World::Current();
    // The scale is the game's own, so a pause borrows it only for the length of this call.
    const float scale = Time::Scale();
    Time::SetScale(IsPaused() ? 0 : scale);
    Time::Advance(seconds);
    Time::SetScale(scale);

    RunPhase(FramePhase::Answers);
    RunPhase(FramePhase::Events);
    RunPhase(FramePhase::Input);
    RunFixedSteps();
    world.RunFirstFrames();
    world.RunFrames();
    world.Routines().Resume(false);
    // What this frame has enabled must not be drawn before it has set itself up.
    world.RunFirstFrames();
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    world.Routines().Resume(true);
    world.RunDestructions();
    RunPhase(FramePhase::FrameEnd);
    stepping_ = false;
}

void Runtime::Run(std::int64_t frameLimit) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    for (std::int64_t frame = 0; !quitRequested_ && (frameLimit == 0 || frame < frameLimit); ++frame) {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        Step(std::min(std::chrono::duration<double>(now - std::exchange(previous, now)).count(), LongestFrame));
        if (targetFrameRate_ > 0)
            due = std::max(now, due + Clock::duration(std::chrono::seconds(1)) / targetFrameRate_);
    }
}

void Runtime::SetPaused(bool paused, PauseCause cause) {
    const bool wasPaused = IsPaused();
    (cause == PauseCause::Background ? inBackground_ : covered_) = paused;
    if (IsPaused() == wasPaused)
        return;
    World::Current().SendPause(paused);
    pauseChanged_.RaiseWith([paused](const auto& handler) { RunLogged([&] { handler(paused); }); });
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) != focused)
        World::Current().SendFocus(focused);
}

void Runtime::RunPhase(FramePhase phase) {
    // Each handler on its own, so that one that throws leaves the others of the phase their frame.
    On(phase).RaiseWith([](const auto& handler) { RunLogged(handler); });
}

float Runtime::FixedStepFraction() const {
    return static_cast<float>((Time::Elapsed() - fixedTime_) / Time::FixedDelta);
}

void Runtime::RunFixedSteps() {
    const double now = Time::Elapsed();
    fixedTime_ = std::max(fixedTime_, now - (MaxFixedStepsPerFrame + 0.5) * Time::FixedDelta);
    for (; fixedTime_ + Time::FixedDelta <= now; fixedTime_ += Time::FixedDelta) {
        World::Current().RunFixedStep();
        RunPhase(FramePhase::FixedStep);
    }
}

} // namespace Engine
