#pragma once

#include "engine/base/Ref.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Engine {

/// What a routine waits for; made by the four functions below.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

constexpr Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

/// After this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Of scaled time. Never resumes in the frame in which it began.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A coroutine that the engine resumes from frame to frame. It does nothing until `Component::StartRoutine` takes it
/// or another routine awaits it.
///
///     Routine Blink::Run(float period) {
///         while (true) {
///             co_await Seconds(period);
///             lamp_->SetActive(!lamp_->IsActiveSelf());
///         }
///     }
///
/// Pass arguments by value and never make a capturing lambda a routine: both would dangle after the first wait.
/// Write no lambda or aggregate temporary inside a `co_await` expression: GCC 12 destroys it twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        /// Runs `routine` to its end as part of this one; what it throws comes out of the `co_await`.
        auto await_transform(Routine&& routine) {
            struct Awaiter : std::suspend_always {
                promise_type* outer;
                void await_resume() const {
                    if (outer->error)
                        std::rethrow_exception(std::exchange(outer->error, nullptr));
                }
            };
            inner = std::exchange(routine.handle_, nullptr);
            return Awaiter{{}, this};
        }

        ~promise_type() {
            if (inner)
                inner.destroy();
        }

        Wait wait;
        Handle inner;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine() {
        if (handle_)
            handle_.destroy();
    }

    /// Runs up to the next wait and returns that; null once the routine has ended. Rethrows what ended it.
    const Wait* Resume();

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

class RunningRoutine;

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& routine);

    bool IsRunning() const;

    /// Does nothing if the routine has ended. One that stops itself runs on to its next wait.
    void Stop() const;

    /// Whether this names a routine, running or ended.
    explicit operator bool() const { return routine_.GetLifetime() != Lifetime(); }

private:
    Ref<RunningRoutine> routine_;
};

} // namespace Engine
