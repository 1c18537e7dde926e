#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace QuenvarFramework {

/// The way onto the engine's main thread: what any thread posts runs there in the next frame, in the order of posting.
class Dispatcher {
public:
    Dispatcher() = delete;

    static void Describe(TypeBuilder<Dispatcher>& type);

    /// Makes the scene object "Dispatcher", unless it exists. Call it on the main thread, before other threads post.
    static void Initialize();

    /// False on every thread until the dispatcher's first step.
    static bool IsOnMainThread();

    /// The action never runs inside this call. If it throws, the error is logged and the others still run.
    static void RunOnMainThread(Action<> action);

    /// Runs the action on a worker thread. The engine waits for it when it shuts down.
    static void RunAsync(Action<> action);

    template <class Callable, class State>
    static void RunAsync(Callable action, State state) {
        RunAsync([action = std::move(action), state = std::move(state)]() mutable { action(state); });
    }

    /// The per-frame step: runs what was posted before it began.
    static void Process();
};

} // namespace QuenvarFramework
