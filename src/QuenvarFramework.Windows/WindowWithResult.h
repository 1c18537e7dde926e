#pragma once

#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace QuenvarFramework {

/// The result of the two window classes below. It is settled once, by the window itself and never by hiding it.
template <class R>
class WindowResult : public virtual IWindowWithResult<R> {
public:
    IPromise<R> Result() const override { return resultPromise_; }
    void CreateNewResultPromise() override { resultPromise_ = Promise<R>::Create(); }

    bool Resolved() const { return resultPromise_ && !resultPromise_.IsPending(); }

protected:
    /// These two do nothing if the result is settled, or if the window was shown without asking for one.
    void Resolve(R result) {
        if (IsAwaited())
            Promise<R>(resultPromise_).Resolve(std::move(result));
    }

    void Reject(ErrorPtr error) {
        if (IsAwaited())
            Promise<R>(resultPromise_).Reject(std::move(error));
    }

private:
    bool IsAwaited() const { return resultPromise_ && resultPromise_.IsPending(); }

    Promise<R> resultPromise_;
};

/// A window that answers with an `R`, to `IWindowsManager::Show<W, R>()`.
template <class R>
class WindowWithResult : public Window, public WindowResult<R> {};

/// A window that shows a `T` and answers with an `R`, to `IWindowsManager::Show<W, T, R>(args)`.
template <class T, class R>
class WindowWithArgsAndResult : public WindowWithArgs<T>,
                                public WindowResult<R>,
                                public IWindowWithArgsAndResult<T, R> {};

} // namespace QuenvarFramework
