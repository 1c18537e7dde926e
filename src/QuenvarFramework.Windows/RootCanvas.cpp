/*
 * Provides the parent rectangle for windows and two containers, created on demand, for scaling and
 * fading groups of them. Both containers sit under the safe-area rectangle if there is one, so
 * windows moved into them stay inside it.
 */
#include "QuenvarFramework.Windows/RootCanvas.h"

#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace QuenvarFramework {

RootCanvas::Container::Container(std::string name, SceneObject& parent) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name), &parent);
    const Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetAnchor(Anchor::Stretch);
    rect->SetSizeDelta({0, 0});
    canvasGroup_ = object->AddComponent<CanvasGroup>();
}

SceneObject& RootCanvas::Container::Owner() const {
    return canvasGroup_->Owner();
}

void RootCanvas::Container::SetLook(float scale, float alpha) const {
    Owner().SetLocalScale(Vector3::One() * scale);
    canvasGroup_->SetAlpha(alpha);
}

void RootCanvas::Container::Move(SceneObject& object, SceneObject& parent) const {
    const Vector3 scale = Owner().LocalScale();
    // The container is at full size while the object changes parent, so the object's place is
    // worked out without the shrinking. A container at 0.5 goes to 1 for the move and back to 0.5
    // afterwards.
    Owner().SetLocalScale(Vector3::One());
    object.SetParent(&parent, true);
    object.SetLocalScale(Vector3::One());
    Owner().SetLocalScale(scale);
}

void RootCanvas::Describe(TypeBuilder<RootCanvas>& type) {
    type.Namespace("QuenvarFramework.Windows")
        .Base<Component>()
        .Field("type", &RootCanvas::type_)
        .Field("safeAreaRect", &RootCanvas::safeAreaRect_);
}

Ref<Canvas> RootCanvas::GetCanvas() const {
    return Owner().GetOrAddComponent<Canvas>();
}

Ref<RectTransform> RootCanvas::GetRectTransform() const {
    return safeAreaRect_ ? safeAreaRect_ : Owner().GetOrAddComponent<RectTransform>();
}

const RootCanvas::Container& RootCanvas::ShowContainer() {
    if (!showContainer_)
        showContainer_.emplace("showContainer", GetRectTransform()->Owner());
    return *showContainer_;
}

const RootCanvas::Container& RootCanvas::HideContainer() {
    if (!hideContainer_)
        hideContainer_.emplace("hideContainer", GetRectTransform()->Owner());
    return *hideContainer_;
}

void RootCanvas::ApplySafeArea() {
    if (!safeAreaRect_)
        return;
    const Vector2 screen = Slot<Screen>().Size();
    const Rect safe = Slot<Device>().SafeArea(screen);
    // Anchors are fractions of the screen. On a screen 2000 high, a safe area from 100 with a
    // height of 1800 gives 0.05 and 0.95.
    const Vector2 min{safe.x / screen.x, safe.y / screen.y};
    const Vector2 max{(safe.x + safe.width) / screen.x, (safe.y + safe.height) / screen.y};
    // A screen size of zero makes the divisions infinite or not a number, and the old anchors are
    // then kept.
    if (std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y))
        safeAreaRect_->SetAnchors(min, max);
}

} // namespace QuenvarFramework
