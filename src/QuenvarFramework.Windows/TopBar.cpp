/*
 * Keeps a shown flag for the bar and mirrors it onto the Canvas of its own object, which is added
 * if absent. Init postpones OnInit until the application's init promise is done, so a subclass can
 * set itself up there.
 */
#include "QuenvarFramework.Windows/TopBar.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace QuenvarFramework {

void TopBar::Describe(TypeBuilder<TopBar>& type) {
    type.Namespace("QuenvarFramework.Windows").Base<Component>();
}

void TopBar::Init() {
    App<>::InitPromise().Done(Bind(this, &TopBar::OnInit));
}

void TopBar::SetShown(bool shown) {
    shown_ = shown;
    if (shown)
        Show();
    else
        Hide();
}

Ref<RectTransform> TopBar::GetRectTransform() const {
    return Owner().GetOrAddComponent<RectTransform>();
}

void TopBar::Show() {
    Owner().GetOrAddComponent<Canvas>()->SetEnabled(true);
}

void TopBar::Hide() {
    Owner().GetOrAddComponent<Canvas>()->SetEnabled(false);
}

} // namespace QuenvarFramework
