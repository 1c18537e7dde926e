/*
 * Turns screen points into world rays and world points into screen points through one focal
 * length, so the two directions undo each other. Enabling and disabling keep the camera in the
 * running list that the main camera is taken from.
 */
#include "engine/graphics/Camera.h"

#include "engine/base/Math.h"
#include "engine/graphics/Running.h"
#include "engine/graphics/Screen.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView_)
        .Field("referenceSize", &Camera::referenceSize_)
        .Field("background", &Camera::background_)
        .AfterRead<&Camera::Validate>();
}

void Camera::Validate() {
    if (fieldOfView_ <= 0 || fieldOfView_ >= 180 || referenceSize_.x <= 0 || referenceSize_.y <= 0)
        throw JsonError("a camera needs a field of view between 0 and 180 degrees, and a positive reference size");
}

Ref<Camera> Camera::Main() {
    return Running<Camera>::Latest();
}

void Camera::OnEnable() {
    Running<Camera>::Add(*this);
}

void Camera::OnDisable() {
    Running<Camera>::Remove(*this);
}

float Camera::FocalLength() const {
    const Vector2 screen = Slot<Screen>().Size();
    // The reference shape is fitted inside the window. With 1080 by 1920, a 1080 by 2400 window
    // still fits 1920 high and shows more above and below, while a 1080 by 1080 one fits 1080.
    const float fittedHeight = std::min(screen.y, screen.x * referenceSize_.y / referenceSize_.x);
    return fittedHeight / 2 / std::tan(fieldOfView_ * RadiansPerDegree / 2);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 local = Vector3::From(point - Slot<Screen>().Size() / 2, FocalLength());
    return {Owner().Position(), Owner().Rotation() * local.Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 local = Owner().Rotation().Inverse() * (point - Owner().Position());
    // At depth zero or behind, the scale is 0, which avoids the division and yields the screen's
    // centre.
    const float scale = local.z > 0 ? FocalLength() / local.z : 0;
    return Vector3::From(Slot<Screen>().Size() / 2 + local.XY() * scale, local.z);
}

} // namespace Engine
