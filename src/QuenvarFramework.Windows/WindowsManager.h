#pragma once

#include "QuenvarFramework.Core/Contracts/ITopBar.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"
#include "QuenvarFramework.Windows/RootCanvas.h"
#include "QuenvarFramework.Windows/Window.h"
#include "engine/scene/Curve.h"

#include <deque>
#include <span>

namespace QuenvarFramework {

/// Loads every window template of its folder, and changes the stack of windows through a queue of actions: one each
/// frame, one more after each request, and none while an animation runs. The top-most full-screen window and the
/// pop-ups above it are shown; the full-screen windows under them stay stacked, but hidden.
class WindowsManager : public BehaviourModule, public IWindowsManager {
public:
    static void Describe(TypeBuilder<WindowsManager>& type);

    using IWindowsManager::Hide;
    using IWindowsManager::SetStack;
    using IWindowsManager::Show;

    void Show(const Ref<Window>& window);
    void Hide(Window& window);

    /// What a window's close button does. Unlike `Hide`, it starts at once on an idle manager.
    void OnBackClick(Window& window);

    Ref<IWindow> GetTopWindow() const override;
    Ref<IWindow> GetBottomWindow() const override;
    std::vector<Ref<IWindow>> GetWindowStack() const override;
    void HideTopFullScreenWindow() override;
    void HideAll() override;
    void SetStack(std::vector<Ref<IWindow>> windows) override;
    bool IsShowingAnimation() const override;
    void SetTopBarShown(bool visible) override;
    Ref<IRootCanvas> GetRootCanvas(CanvasType type) override { return FindCanvas(type); }

protected:
    IPromise<> GetInitPromise() override;

private:
    using WindowList = std::vector<Ref<Window>>;
    using WindowSpan = std::span<const Ref<Window>>;

    /// One direction of animation. It works on its own copy of the list, so that an action may reuse the original.
    struct Animation {
        WindowList windows;
        RoutineHandle routine;
        bool starting = false; ///< The routine's first step runs before its handle exists.

        bool IsRunning() const { return starting || routine.IsRunning(); }
    };

    enum class TopBarChange { None, Appears, Disappears };

    // WindowsManagerSetUp.cpp
    void SetUpTopBar();
    void AddWindow(const Ref<Window>& source);
    Ref<Window> Registered(const Type& type) const;
    Ref<IWindow> FindWindow(const Type& type) override;
    Ref<RootCanvas> FindCanvas(CanvasType type);
    void OnDestroy() override;

    // WindowsManager.cpp: the requests, and the actions that they queue
    void OnFrame() override;
    void ShowWindow(const Ref<IWindow>& window) override { Show(window.As<Window>()); }
    void HideWindow(IWindow& window) override { Hide(dynamic_cast<Window&>(window)); }
    void SetStackOfTypes(std::vector<const Type*> types) override;
    void OnBackKey();
    void Request(Action<> action);
    void ProcessActionQueue();
    void ShowSingle(const Ref<Window>& window);
    void ShowFullScreen(const Ref<Window>& window);
    void HideSingle(const Ref<Window>& window);
    void HidePopUp(const Ref<Window>& window);
    void HideTop();
    void HideEveryWindow();
    void ReplaceStack(const std::vector<Ref<IWindow>>& windows);
    void ShowCurrentStack();
    void PopPopUpsIntoBuffer();

    // WindowsManagerAnimation.cpp
    void StartShowAnimation(WindowSpan windows);
    void StartHideAnimation(WindowSpan windows);
    void Start(Animation& animation, WindowSpan windows, Routine routine);
    Routine ShowRoutine();
    Routine HideRoutine();
    Routine Play(RootCanvas::Container container, bool forwards);
    void ReturnToCanvas(Window& window, const RootCanvas::Container& container);
    TopBarChange BeginTopBarChange(const Window& window, RootCanvas& canvas);
    void EndTopBarChange(TopBarChange change);

    std::string windowsResourcesFolder_ = "Windows";
    Curve animationScaleCurve_;
    Curve animationAlphaCurve_;
    Ref<SceneObject> topBarObject_;
    float animationDuration_ = 0.5F;

    WindowList windowInstances_;
    WindowList windowStack_; ///< Bottom first. A full-screen window may stand in it more than once.
    WindowList windowBuffer_;
    std::deque<Action<>> actionQueue_;
    Animation show_;
    Animation hide_;
    Ref<ITopBar> topBar_;
    Vector2 topBarStartPos_;
    Ref<SceneObject> topBarParent_;
    std::vector<Ref<RootCanvas>> canvases_;
    std::vector<Ref<SceneObject>> defaultCanvases_;
};

} // namespace QuenvarFramework
