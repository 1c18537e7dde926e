#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// Waits on game time, real time and frames, and the way from any thread onto the main thread.
///
/// Any thread may ask for a wait and listen to it. It begins at the timer's next update, never inside the call, and
/// is resolved on the main thread. No wait is ever rejected.
class ITimer : public virtual IModule {
public:
    static void Describe(TypeBuilder<ITimer>& type);

    /// Once a frame, before the queued waits begin.
    virtual Event<>& OnUpdate() = 0;

    /// In scaled time, which stands still while the time scale is 0.
    virtual IPromise<> WaitFor(float seconds) = 0;
    virtual IPromise<> WaitForUnscaled(float seconds) = 0;

    /// Until the frame in which the wait begins has been drawn.
    virtual IPromise<> WaitForNextFrame() = 0;

    /// Tests the condition as the wait begins, then once a frame.
    virtual IPromise<> WaitUntil(Delegate<bool()> condition) = 0;

    /// Calls back once a frame with the share of `duration` that has passed: 0 first, exactly 1 last.
    virtual IPromise<> Evaluate(float duration, Action<float> callback) = 0;

    /// Stops a wait at the next update and leaves its promise pending. True once for a wait that has begun, even a
    /// finished one; false for one that has not begun yet, which then runs as usual. For the main thread.
    virtual bool Cancel(const IPromise<>& promise) = 0;

    virtual IPromise<> WaitForMainThread() = 0;
};

} // namespace QuenvarFramework
