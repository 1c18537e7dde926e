#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

namespace Engine {
namespace {

/// Runs `routine` and those that it awaits. Returns the wait at which they stand, or null when `routine` has ended.
const Wait* Advance(Routine::Handle routine) {
    Routine::promise_type& state = routine.promise();
    while (true) {
        if (state.inner) {
            if (const Wait* wait = Advance(state.inner))
                return wait;
            state.error = state.inner.promise().error;
            std::exchange(state.inner, nullptr).destroy();
        }
        routine.resume();
        if (routine.done())
            return nullptr;
        if (!state.inner)
            return &state.wait;
    }
}

} // namespace

const Wait* Routine::Resume() {
    if (!handle_ || handle_.done())
        return nullptr;
    const Wait* wait = Advance(handle_);
    if (!wait && handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
    return wait;
}

RoutineHandle::RoutineHandle(RunningRoutine& routine) : routine_(&routine) {}

bool RoutineHandle::IsRunning() const {
    return routine_ && routine_->IsRunning();
}

void RoutineHandle::Stop() const {
    if (routine_)
        routine_->Stop();
}

} // namespace Engine
