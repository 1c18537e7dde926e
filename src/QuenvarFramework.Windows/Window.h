#pragma once

#include "QuenvarFramework.Core/Contracts/IRootCanvas.h"
#include "QuenvarFramework.Core/Contracts/IWindow.h"
#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {

class WindowsManager;

/// The base of every window: a component on the root of a template in the manager's folder. A window never shows,
/// stacks or animates itself. It asks the manager, which calls the hooks. docs/windows.md has a whole example.
class Window : public Component, public virtual IWindow {
public:
    static void Describe(TypeBuilder<Window>& type);

    void Show() override;
    void Hide() override;
    bool IsFullScreen() const override { return isFullScreen_; }
    bool IsShown() const override { return isShown_; }
    Ref<RectTransform> GetRectTransform() const override;
    IPromise<> HidePromise() override;

    CanvasType GetCanvasType() const { return canvasType_; }
    bool ShowTopBar() const { return showTopBar_; }

    /// Whether hiding only disables the window's canvas, so that its components run on.
    bool KeepAlive() const { return keepAlive_; }

    /// Whether the back key closes the window: it does if there is a close button, active or not.
    bool CanBeClosed() const;

    // ---- Only the manager calls these. What a hook throws is logged, and the animation goes on.

    /// Once, when the window is made. An override calls this first; one that throws has its window dropped.
    virtual void Init(WindowsManager& windowsManager);

    /// Once, when every module is ready.
    virtual void OnAppInitialized() {}

    virtual void OnStartShowing() {}
    virtual void OnShown() {}
    virtual void OnStartHiding() {}
    virtual void OnHidden() {}

    void SetShown();
    void SetHidden();

protected:
    void SetCloseButtonActive(bool active);

    /// The manager that loaded this window; its class is in WindowsManager.h.
    const Ref<WindowsManager>& Manager() const { return windowsManager_; }

private:
    void SetVisible(bool visible);

    bool isShown_ = false;
    Ref<WindowsManager> windowsManager_;
    Promise<> hidePromise_;
    Vector2 defaultPosition_; ///< Anchored, so that it holds at any screen size.

    CanvasType canvasType_ = CanvasType::Window;
    bool isFullScreen_ = false;
    bool showTopBar_ = false;
    bool keepAlive_ = false;
    Ref<Button> closeButton_;
};

} // namespace QuenvarFramework
