/*
 * Looks up the window to hide at each click instead of keeping a reference to it, and ignores the
 * click if there is none.
 */
#include "QuenvarFramework.Utils/Windows/WindowCover.h"

#include "QuenvarFramework.Core/Contracts/IWindow.h"

namespace QuenvarFramework {

void WindowCover::Describe(TypeBuilder<WindowCover>& type) {
    type.Namespace("QuenvarFramework.Utils").Base<Component>();
}

void WindowCover::OnPointerClick(const PointerEvent&) {
    if (const Ref<IWindow> window = Owner().GetComponentInParent<IWindow>())
        window->Hide();
}

} // namespace QuenvarFramework
