#include "engine/scene/RoutineScheduler.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth of a second must count as one second, whichever way they were rounded.
constexpr double Tolerance = 1e-5;

} // namespace

RunningRoutine::RunningRoutine(Routine routine, Component& owner)
    : routine_(std::move(routine)), owner_(&owner), generation_(owner.routineGeneration_) {}

bool RunningRoutine::IsRunning() const {
    return !stopped_ && owner_ && owner_->routineGeneration_ == generation_;
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
    if (endOfFrame || waitsFor_ == Wait::Kind::EndOfFrame)
        return endOfFrame && waitsFor_ == Wait::Kind::EndOfFrame;
    const double now = waitsFor_ == Wait::Kind::Seconds ? Time::Elapsed() : Time::UnscaledElapsed();
    return now + Tolerance >= dueAt_ && Time::FrameCount() > waitingSinceFrame_;
}

void RunningRoutine::Step() {
    const Wait* wait = nullptr;
    RunLogged([&] { wait = routine_.Resume(); });
    if (!wait)
        return Stop();
    waitsFor_ = wait->kind;
    waitingSinceFrame_ = Time::FrameCount();
    dueAt_ = (waitsFor_ == Wait::Kind::Seconds ? Time::Elapsed() : Time::UnscaledElapsed()) + wait->seconds;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component& owner) {
    RunningRoutine& running = *routines_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner));
    running.Step();
    return RoutineHandle(running);
}

void RoutineScheduler::Resume(bool endOfFrame) {
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
        if (RunningRoutine& routine = *routines_[i]; routine.IsRunning() && routine.IsDue(endOfFrame))
            routine.Step();
    }
}

void RoutineScheduler::Sweep() {
    // By index, and one at a time: the destructors of a routine's locals may start another routine.
    for (std::size_t i = 0; i < routines_.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (!routines_[i]->IsRunning())
            const std::unique_ptr<RunningRoutine> ended = std::move(routines_[i]);
    }
    std::erase(routines_, nullptr);
}

} // namespace Engine
