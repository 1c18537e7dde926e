#pragma once

#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"
#include "QuenvarFramework.Core/Promises/Promise.h"

#include <deque>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace QuenvarFramework {

/// The default `ITimer`: each wait is a routine on this component. Unloading it leaves unfinished waits pending.
class CoroutineTimer final : public BehaviourModule, public ITimer {
public:
    static void Describe(TypeBuilder<CoroutineTimer>& type);

    Event<>& OnUpdate() override { return onUpdate_; }
    IPromise<> WaitFor(float seconds) override;
    IPromise<> WaitForUnscaled(float seconds) override;
    IPromise<> WaitForNextFrame() override;
    IPromise<> WaitUntil(Delegate<bool()> condition) override;
    IPromise<> Evaluate(float duration, Action<float> callback) override;
    bool Cancel(const IPromise<>& promise) override;
    IPromise<> WaitForMainThread() override;

    /// How many waits are remembered for `Cancel`.
    std::size_t RememberedWaits() const { return activeCoroutines_.size(); }

private:
    static constexpr std::size_t InitialCapacity = 64;

    /// Work for the main thread: begin `routine` for `promise`, else resolve `promise`, else stop `cancelled`.
    struct Request {
        Promise<> promise = {};
        std::optional<Routine> routine = {};
        RoutineHandle cancelled = {};
    };

    struct BegunWait {
        Promise<> promise;
        RoutineHandle routine;
    };

    void OnCreate() override;
    void OnFrame() override;

    template <class Body, class... Args>
    IPromise<> StartNew(Body body, Args... args);
    void EnqueueForMainThread(Request request);
    void Serve(Request& request);
    void ForgetFinishedWaits();

    std::unordered_map<int, BegunWait> activeCoroutines_{InitialCapacity};
    std::size_t forgetAt_ = InitialCapacity;
    std::recursive_mutex queueMutex_;
    std::deque<Request> actionQueue_;
    Event<> onUpdate_;
};

} // namespace QuenvarFramework
