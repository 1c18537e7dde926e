#pragma once

#include "QuenvarFramework.Core/Promises/Dispatcher.h"
#include "QuenvarFramework.Core/Promises/PromiseData.h"

namespace QuenvarFramework {

/// The half of a promise that can only listen: `IPromise<>` has no result, `IPromise<T>` resolves with a `T`.
///
/// Callbacks run in the order of their registration, on the thread that settles the promise, or at once if it has
/// settled. What one throws reaches the caller, and those after it do not run. Tie a callback that captures `this` to
/// it with `Guard` or `Bind`. One that captures its own promise keeps that promise alive until it settles.
///
///     GetApp()->Timer()->WaitFor(3).Done(Bind(this, &Banner::Retry));
template <class T = void>
class IPromise : public IBasePromise {
public:
    /// Takes nothing for `IPromise<>`, else the result.
    using ResultAction = typename Detail::PromiseTraits<T>::ResultAction;
    using ErrorAction = Action<const ErrorPtr&>;

    IPromise() = default;
    IPromise(std::nullptr_t) {}

    void Done(ResultAction action) const { Listen({.onResult = std::move(action)}); }
    void Catch(ErrorAction action) const { Listen({.onError = std::move(action)}); }

    /// Runs on success and on failure; on failure it receives the default value of `T`.
    void Always(ResultAction action) const { Listen({.onResult = std::move(action), .always = true}); }

    /// Runs on each report. On a resolved promise it runs at once with the last one, on a rejected one never.
    void Progress(Action<float> action) const {
        if (MustHandOver())
            Dispatcher::RunOnMainThread([self = *this, action = std::move(action)] { self.Progress(action); });
        else
            Core().AddProgressAction(std::move(action));
    }

    /// A plain promise that follows this one, progress included, after the matching action has run.
    IPromise<> Then(ResultAction onSuccess = {}, ErrorAction onError = {}) const;

protected:
    explicit IPromise(Detail::PromiseCore* core) : IBasePromise(core) {}

    Detail::PromiseData<T>& Data() const { return static_cast<Detail::PromiseData<T>&>(Core()); }

private:
    bool MustHandOver() const { return Core().mainThreadOnly && !Dispatcher::IsOnMainThread(); }

    void Listen(Detail::PromiseListener<T>&& listener) const {
        if (MustHandOver())
            HandOver(std::move(listener));
        else
            Data().Add(std::move(listener));
    }

    void HandOver(Detail::PromiseListener<T>&& listener) const {
        Dispatcher::RunOnMainThread(
            [self = *this, listener = std::move(listener)]() mutable { self.Data().Add(std::move(listener)); });
    }
};

namespace Detail {

/// The plain promise that `Then` returns, and the action that passes progress on to it.
struct DerivedPromise {
    explicit DerivedPromise(bool mainThreadOnly);

    static PromiseData<void>& DataOf(const IBasePromise& derived);

    IPromise<> promise;
    Action<float> forwardProgress;
};

} // namespace Detail

template <class T>
IPromise<> IPromise<T>::Then(ResultAction onSuccess, ErrorAction onError) const {
    Detail::DerivedPromise derived(Core().mainThreadOnly);
    Progress(std::move(derived.forwardProgress));
    Listen({.onResult = std::move(onSuccess), .onError = std::move(onError), .derived = derived.promise});
    return std::move(derived.promise);
}

} // namespace QuenvarFramework
