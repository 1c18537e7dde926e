#pragma once

#include "QuenvarFramework.Windows/Window.h"

namespace QuenvarFramework {

/// A window that shows a `T`. A subclass fills its view in `OnStartShowing(const T&)`, and names `Window` as its base
/// in `Describe`. Arguments given to a window that is already shown are stored, but not shown.
template <class T>
class WindowWithArgs : public Window, public virtual IWindowWithArgs<T> {
public:
    void Show() override { Window::Show(); }

    void Show(T arguments) override {
        SetArgs(std::move(arguments));
        Show();
    }

    void SetArgs(T arguments) override { arguments_ = std::move(arguments); }

    void OnStartShowing() override {
        // A copy, since the hook may ask for another showing and so replace the stored arguments.
        const T arguments = arguments_;
        OnStartShowing(arguments);
    }

protected:
    virtual void OnStartShowing(const T& /*arguments*/) {}

    const T& Arguments() const { return arguments_; }

private:
    T arguments_{};
};

} // namespace QuenvarFramework
