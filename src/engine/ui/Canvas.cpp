#include "engine/ui/Canvas.h"

#include "engine/base/Slot.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Base<UiElement>().Field("sortOrder", &Canvas::sortOrder_);
}

bool Canvas::IsRoot() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Rect Canvas::PixelRect() const {
    return Rect::FromCorners({}, Slot<Screen>().Size());
}

void Canvas::FitToScreen() {
    if (!IsRoot())
        return;
    const Vector2 screen = Slot<Screen>().Size();
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    const float scale = scaler ? scaler->ScaleFor(screen) : 1;
    Owner().SetLocalScale(Vector3::One() * scale);
    Transform().SetAnchor(Anchor::Center);
    Transform().SetSizeDelta(screen / scale);
    Transform().SetAnchoredPosition(screen / 2);
}

void Canvas::OnEnable() {
    Slot<UiSystem>().Add(*this);
    Slot<Screen>().resized.Resubscribe(Bind(this, &Canvas::FitToScreen));
    FitToScreen();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type) {
    type.Base<Component>().Field("referenceSize", &CanvasScaler::referenceSize_);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    return std::min(screenSize.x / std::max(1.0F, referenceSize_.x), screenSize.y / std::max(1.0F, referenceSize_.y));
}

void CanvasScaler::OnEnable() {
    if (const Ref<Canvas> canvas = Owner().GetComponent<Canvas>())
        canvas->FitToScreen();
}

} // namespace Engine
