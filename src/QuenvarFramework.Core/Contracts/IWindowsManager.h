#pragma once

#include "QuenvarFramework.Core/Contracts/IRootCanvas.h"
#include "QuenvarFramework.Core/Contracts/IWindow.h"
#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// Owns one instance of every window class and the stack of those on screen.
///
/// Requests are queued and run in order, one at a time and never during an animation; on an idle manager a show starts
/// inside the call. A class that has no window logs an error: `GetWindow<T>()` and `Show<T>()` then return an empty
/// reference, and the other forms throw.
///
///     windows->Show<PopUpWindow>("#thanks")->HidePromise().Done(Bind(this, &Shop::Reopen));
///     windows->Show<EnterTextWindow, EnterTextArgs, std::string>(args).Done(Bind(this, &Profile::Rename));
class IWindowsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IWindowsManager>& type);

    template <std::derived_from<IWindow> T>
    Ref<T> Show() {
        const Ref<T> window = GetWindow<T>();
        ShowWindow(window);
        return window;
    }

    template <class T, class R>
    requires std::derived_from<T, IWindowWithResult<R>> IPromise<R> Show() {
        const Ref<T> window = GetWindow<T>();
        window->CreateNewResultPromise();
        ShowWindow(window);
        return window->Result();
    }

    template <std::derived_from<IWindow> T, class A>
    Ref<T> Show(A args) {
        const Ref<T> window = GetWindow<T>();
        window->SetArgs(std::move(args));
        ShowWindow(window);
        return window;
    }

    template <class T, class A, class R>
    requires std::derived_from<T, IWindowWithArgsAndResult<A, R>> IPromise<R> Show(A args) {
        const Ref<T> window = GetWindow<T>();
        window->CreateNewResultPromise();
        window->SetArgs(std::move(args));
        ShowWindow(window);
        return window->Result();
    }

    /// A full-screen window is hidden only if it is the top-most one. A pop-up's hide starts with the next frame.
    template <std::derived_from<IWindow> T>
    Ref<T> Hide() {
        const Ref<T> window = GetWindow<T>();
        HideWindow(*window);
        return window;
    }

    /// The window of exactly this class.
    template <std::derived_from<IWindow> T>
    Ref<T> GetWindow() {
        return FindWindow(TypeOf<T>()).template As<T>();
    }

    virtual Ref<IWindow> GetTopWindow() const = 0;
    virtual Ref<IWindow> GetBottomWindow() const = 0;

    /// Top first.
    virtual std::vector<Ref<IWindow>> GetWindowStack() const = 0;

    /// Hides the top-most full-screen window and the pop-ups above it, and shows what they covered.
    virtual void HideTopFullScreenWindow() = 0;

    virtual void HideAll() = 0;

    /// Replaces the stack, bottom first, and shows it from its top-most full-screen window up. It hides nothing, and
    /// skips an entry that is none of this manager's windows.
    virtual void SetStack(std::vector<Ref<IWindow>> windows) = 0;

    template <std::derived_from<IWindow>... Windows>
    void SetStack() {
        SetStackOfTypes({&TypeOf<Windows>()...});
    }

    virtual bool IsShowingAnimation() const = 0;
    virtual void SetTopBarShown(bool visible) = 0;

    /// Creates a default canvas if there is none of that type.
    virtual Ref<IRootCanvas> GetRootCanvas(CanvasType type) = 0;

private:
    virtual Ref<IWindow> FindWindow(const Type& type) = 0;
    virtual void ShowWindow(const Ref<IWindow>& window) = 0;
    virtual void HideWindow(IWindow& window) = 0;
    virtual void SetStackOfTypes(std::vector<const Type*> types) = 0;
};

} // namespace QuenvarFramework
