/*
 * Holds one window's state and passes its requests on to the manager. Show and Hide change nothing
 * here; the manager later calls back through SetShown and SetHidden, which switch visibility. Init
 * must run before either request, since it stores the manager that they use.
 */
#include "QuenvarFramework.Windows/Window.h"

#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {

void Window::Describe(TypeBuilder<Window>& type) {
    type.Namespace("QuenvarFramework.Windows")
        .Base<Component>()
        .Field("canvasType", &Window::canvasType_)
        .Field("isFullScreen", &Window::isFullScreen_)
        .Field("showTopBar", &Window::showTopBar_)
        .Field("keepAlive", &Window::keepAlive_)
        .Field("closeButton", &Window::closeButton_);
}

void Window::Init(WindowsManager& windowsManager) {
    // Recorded before an animation can move the window; SetShown puts it back here at each
    // showing.
    defaultPosition_ = GetRectTransform()->AnchoredPosition();
    windowsManager_ = &windowsManager;
    if (closeButton_)
        closeButton_->onClick.Subscribe(Guard(this, [this] { windowsManager_->OnBackClick(*this); }));
}

void Window::Show() {
    windowsManager_->Show(this);
}

void Window::Hide() {
    windowsManager_->Hide(*this);
}

Ref<RectTransform> Window::GetRectTransform() const {
    return Owner().GetOrAddComponent<RectTransform>();
}

IPromise<> Window::HidePromise() {
    // Made on demand, so callers that ask before the next hide share one promise, and SetHidden
    // has nothing to resolve if nobody asked.
    if (!hidePromise_)
        hidePromise_ = Promise<>::Create();
    return hidePromise_;
}

bool Window::CanBeClosed() const {
    return static_cast<bool>(closeButton_);
}

void Window::SetShown() {
    if (!isFullScreen_)
        Owner().SetAsLastSibling();
    SetVisible(true);
    GetRectTransform()->SetAnchoredPosition(defaultPosition_);
}

void Window::SetHidden() {
    SetVisible(false);
    // Taken out first: a listener that asks for the promise again is waiting for the next hide.
    if (const Promise<> hidden = std::exchange(hidePromise_, nullptr))
        hidden.Resolve();
}

void Window::SetCloseButtonActive(bool active) {
    if (closeButton_)
        closeButton_->Owner().SetActive(active);
}

void Window::SetVisible(bool visible) {
    if (keepAlive_)
        Owner().GetOrAddComponent<Canvas>()->SetEnabled(visible);
    else
        Owner().SetActive(visible);
    // Set as a show animation starts but cleared only when a hide animation has ended, so a window
    // that is still leaving counts as shown.
    isShown_ = visible;
}

} // namespace QuenvarFramework
