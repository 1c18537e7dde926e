#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace QuenvarFramework {

namespace Detail {

template <class P>
concept PromiseHandle = std::derived_from<P, IBasePromise>;

template <class Sequence>
concept PromiseSequence = requires(Sequence& sequence) {
    { (*sequence.begin()).CurrentState() } -> std::same_as<PromiseState>;
};

/// Counts the inputs of one `All`. Copies share the count.
class PromiseTally {
public:
    PromiseTally(std::size_t total, Action<float> progress);

    template <class T>
    void Watch(const IPromise<T>& input) const {
        input.Done([tally = *this](const auto&...) { tally.Succeed(); });
        input.Catch([tally = *this](const ErrorPtr& error) { tally.Fail(error); });
    }

    IPromise<> Result() const;

private:
    struct Shared;

    void Succeed() const;
    void Fail(const ErrorPtr& error) const;

    std::shared_ptr<Shared> shared_;
};

} // namespace Detail

/// The half of a promise that settles it. Keep it, and hand out the `IPromise` that it converts to.
///
/// A promise settles once; a second settlement, or a progress report after it, logs an error and changes nothing.
/// Promises come from a pool, so that making one allocates nothing once the pool is warm. A handle may be copied and
/// dropped on any thread, but a promise has no lock: another thread settles it with `waitForMainThread`.
///
///     IPromise<int> Shop::Price() {
///         const auto price = Promise<int>::Create();
///         Ask([price](int answer) { price.Resolve(answer); });
///         return price;
///     }
template <class T = void>
class Promise : public IPromise<T> {
    static constexpr bool IsPlain = std::is_void_v<T>;
    using Result = typename Detail::PromiseTraits<T>::Result;

public:
    /// How many promises `Init` makes ahead. A pool has no upper bound.
    static constexpr std::size_t PoolCapacity = 8;

    /// An empty handle; `Create` makes a promise.
    Promise() = default;
    Promise(std::nullptr_t) {}

    static Promise Create() { return Promise(Detail::PromiseData<T>::Take()); }

    /// A promise that only the main thread settles, but that any thread may listen to, even while it settles. Every
    /// callback runs on the main thread: those of other threads are attached through the `Dispatcher`.
    static Promise CreateForMainThread() {
        Promise promise = Create();
        promise.Core().mainThreadOnly = true;
        return promise;
    }

    static IPromise<T> Resolved() requires IsPlain { return Settled({}); }
    static IPromise<T> Resolved(Result result) requires(!IsPlain) { return Settled(std::move(result)); }

    static IPromise<T> Rejected(ErrorPtr error) {
        Promise promise = Create();
        promise.Data().Reject(std::move(error));
        return promise;
    }

    /// Fills the pool of plain promises when the application loads.
    static void Init() requires IsPlain {
        while (Detail::PromiseCore::IdleCount(Detail::PromiseData<T>::Pool()) < PoolCapacity)
            (new Detail::PromiseData<T>)->Release();
    }

    void Resolve() const requires IsPlain { ResolveNow({}); }

    /// With `waitForMainThread`, a call from another thread leaves the promise pending until the dispatcher's next
    /// step.
    void Resolve(Result result, bool waitForMainThread = false) const requires(!IsPlain) {
        if (waitForMainThread && !Dispatcher::IsOnMainThread())
            Dispatcher::RunOnMainThread(
                [self = *this, result = std::move(result)]() mutable { self.ResolveNow(std::move(result)); });
        else
            ResolveNow(std::move(result));
    }

    /// Resolves in the dispatcher's next step, whichever thread asks.
    void ResolveOnMainThread() const requires IsPlain {
        Dispatcher::RunOnMainThread([self = *this] { self.Resolve(); });
    }

    void Reject(ErrorPtr error, bool waitForMainThread = false) const {
        const bool post = waitForMainThread && !Dispatcher::IsOnMainThread();
        // A typed promise looks at its state only where the settlement runs.
        if ((IsPlain || !post) && !this->Core().Accepts("Trying to reject promise with state: {0}"))
            return;
        if (post)
            Dispatcher::RunOnMainThread([self = *this, error = std::move(error)] { self.Reject(error); });
        else
            this->Data().Reject(std::move(error));
    }

    /// The value is passed on as it is: it is not clamped and need not grow.
    void ReportProgress(float progress) const {
        if (!this->Core().Accepts(IsPlain ? "Trying to report progress on promise with state: {0}"
                                          : "Trying to report progress on promise with state {0}"))
            return;
        const typename Detail::PromiseData<T>::Running running(this->Data());
        running.data.ReportProgress(progress);
    }

    /// Puts the promise back to pending, for all its holders, and drops its callbacks.
    void Dispose() const { Promise(*this).Core().Reset(); }

    /// Whether any other handle to this promise exists.
    bool HasOtherHolders() const { return this->Core().HasOtherHolders(); }

    /// Resolves when all inputs have, and is rejected by the first that fails. `progress` receives the share of the
    /// inputs that have succeeded. The sequence is walked twice: to count it, then to listen.
    template <Detail::PromiseSequence Sequence>
    static IPromise<> All(Sequence&& promises, Action<float> progress = {}) requires IsPlain {
        std::size_t total = 0;
        for ([[maybe_unused]] const auto& input : promises)
            ++total;
        const Detail::PromiseTally tally(total, std::move(progress));
        for (const auto& input : promises)
            tally.Watch(input);
        return tally.Result();
    }

    template <Detail::PromiseHandle... Inputs>
    static IPromise<> All(const Inputs&... promises) requires IsPlain {
        const Detail::PromiseTally tally(sizeof...(promises), {});
        (tally.Watch(promises), ...);
        return tally.Result();
    }

    /// Settles as the first input to settle does; without inputs, never. `Promise<>::Race` takes inputs of any type.
    template <Detail::PromiseSequence Sequence>
    static IPromise<T> Race(Sequence&& promises) {
        const Promise result = Create();
        for (const auto& input : promises)
            result.Enter(input);
        return result;
    }

    template <Detail::PromiseHandle... Inputs>
    static IPromise<T> Race(const Inputs&... promises) {
        const Promise result = Create();
        (result.Enter(promises), ...);
        return result;
    }

private:
    explicit Promise(Detail::PromiseCore* core) : IPromise<T>(core) {}

    static IPromise<T> Settled(Result result) {
        Promise promise = Create();
        promise.Data().Resolve(std::move(result));
        return promise;
    }

    void ResolveNow(Result&& result) const {
        if (this->Core().Accepts("Trying to relolve promise with state: {0}"))
            this->Data().Resolve(std::move(result));
    }

    template <class U>
    void Enter(const IPromise<U>& input) const {
        input.Done([race = *this]([[maybe_unused]] const auto&... result) {
            if (!race.IsPending())
                return;
            if constexpr (IsPlain)
                race.Resolve();
            else
                race.Resolve(result...);
        });
        input.Catch([race = *this](const ErrorPtr& error) {
            if (race.IsPending())
                race.Reject(error);
        });
    }
};

} // namespace QuenvarFramework
