#pragma once

#include "QuenvarFramework.Core/Promises/IPromise.h"

namespace Engine {
class RectTransform;
}

namespace QuenvarFramework {

/// One screen or pop-up of the window manager. `Show` and `Hide` are requests, which the manager may queue.
class IWindow {
public:
    virtual ~IWindow() = default;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsFullScreen() const = 0;

    /// True from the start of the show animation to the end of the hide animation.
    virtual bool IsShown() const = 0;

    virtual Ref<RectTransform> GetRectTransform() const = 0;

    /// Resolves the next time that the window has finished hiding.
    virtual IPromise<> HidePromise() = 0;
};

/// A window that is given an `A` to show. It reads the latest one when its show animation starts.
template <class A>
class IWindowWithArgs : public virtual IWindow {
public:
    using IWindow::Show;
    virtual void Show(A args) = 0;
    virtual void SetArgs(A args) = 0;
};

/// A window that answers with an `R`. Hiding it never settles the result.
template <class R>
class IWindowWithResult : public virtual IWindow {
public:
    /// Empty before the first `CreateNewResultPromise`.
    virtual IPromise<R> Result() const = 0;

    /// The previous result is dropped unsettled.
    virtual void CreateNewResultPromise() = 0;
};

/// A window that is given an `A` and answers with an `R`.
template <class A, class R>
class IWindowWithArgsAndResult : public virtual IWindowWithArgs<A>, public virtual IWindowWithResult<R> {};

} // namespace QuenvarFramework
