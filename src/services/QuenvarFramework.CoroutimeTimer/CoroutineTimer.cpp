#include "services/QuenvarFramework.CoroutimeTimer/CoroutineTimer.h"

#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "engine/base/Time.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

namespace {

Routine ResolveAfter(Promise<> promise, Wait wait) {
    co_await wait;
    promise.Resolve();
}

Routine ResolveWhen(Promise<> promise, Delegate<bool()> condition) {
    while (!condition()) {
        // With its receiver gone, the condition will never hold.
        if (!condition)
            co_return;
        co_await NextFrame();
    }
    promise.Resolve();
}

Routine ReportFractions(Promise<> promise, float duration, Action<float> callback) {
    for (float fraction = 0; fraction <= 1;) {
        callback(fraction);
        fraction += duration > 0 ? Time::Delta() / duration : std::numeric_limits<float>::infinity();
        co_await NextFrame();
    }
    callback(1);
    promise.Resolve();
}

Routine FailFor(Promise<>, const char* missing) {
    throw Error(ErrorKind::NullReference, std::string("A wait has no ") + missing);
    co_return;
}

} // namespace

void CoroutineTimer::Describe(TypeBuilder<CoroutineTimer>& type) {
    type.Namespace("QuenvarFramework.CoroutineTimer")
        .Base<BehaviourModule>()
        .Implements<ITimer>()
        .Declare(DefaultModule{})
        .Declare(DisallowCustomModuleBehaviours{});
}

template <class Body, class... Args>
IPromise<> CoroutineTimer::StartNew(Body body, Args... args) {
    const auto promise = Promise<>::CreateForMainThread();
    EnqueueForMainThread({.promise = promise, .routine = body(promise, std::move(args)...)});
    return promise;
}

IPromise<> CoroutineTimer::WaitFor(float seconds) {
    return StartNew(ResolveAfter, Seconds(seconds));
}

IPromise<> CoroutineTimer::WaitForUnscaled(float seconds) {
    return StartNew(ResolveAfter, RealSeconds(seconds));
}

IPromise<> CoroutineTimer::WaitForNextFrame() {
    return StartNew(ResolveAfter, EndOfFrame());
}

IPromise<> CoroutineTimer::WaitUntil(Delegate<bool()> condition) {
    return condition ? StartNew(ResolveWhen, std::move(condition)) : StartNew(FailFor, "condition");
}

IPromise<> CoroutineTimer::Evaluate(float duration, Action<float> callback) {
    return callback ? StartNew(ReportFractions, duration, std::move(callback)) : StartNew(FailFor, "callback");
}

bool CoroutineTimer::Cancel(const IPromise<>& promise) {
    const auto found = promise ? activeCoroutines_.find(promise.Id()) : activeCoroutines_.end();
    if (found == activeCoroutines_.end())
        return false;
    EnqueueForMainThread({.cancelled = found->second.routine});
    activeCoroutines_.erase(found);
    return true;
}

IPromise<> CoroutineTimer::WaitForMainThread() {
    const auto promise = Promise<>::CreateForMainThread();
    EnqueueForMainThread({.promise = promise});
    return promise;
}

void CoroutineTimer::OnCreate() {
    // Other threads attach their callbacks through it.
    Dispatcher::Initialize();
}

void CoroutineTimer::OnFrame() {
    onUpdate_.Raise();
    const std::lock_guard lock(queueMutex_);
    while (!actionQueue_.empty()) {
        Request request = std::move(actionQueue_.front());
        actionQueue_.pop_front();
        Serve(request);
    }
}

void CoroutineTimer::EnqueueForMainThread(Request request) {
    const std::lock_guard lock(queueMutex_);
    actionQueue_.push_back(std::move(request));
}

void CoroutineTimer::Serve(Request& request) {
    if (request.routine) {
        const RoutineHandle routine = StartRoutine(std::move(*request.routine));
        if (activeCoroutines_.size() >= forgetAt_)
            ForgetFinishedWaits();
        activeCoroutines_.insert({request.promise.Id(), {request.promise, routine}});
    } else if (request.promise) {
        request.promise.Resolve();
    } else {
        request.cancelled.Stop();
    }
}

// A running wait's routine holds its promise, and so does whoever could still pass it to `Cancel`.
void CoroutineTimer::ForgetFinishedWaits() {
    std::erase_if(activeCoroutines_, [](const auto& entry) { return !entry.second.promise.HasOtherHolders(); });
    forgetAt_ = std::max(InitialCapacity, 2 * activeCoroutines_.size());
}

} // namespace QuenvarFramework
