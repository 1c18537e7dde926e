#include "engine/scene/SceneObject.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(position_, position) != position)
        Notify(&Component::OnMoved);
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    if (std::exchange(rotation_, rotation) != rotation)
        Notify(&Component::OnMoved);
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(scale_, scale) != scale)
        Notify(&Component::OnMoved);
}

Vector3 SceneObject::Position() const {
    return parent_ ? parent_->TransformPoint(position_) : position_;
}

Quaternion SceneObject::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vector3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

Vector3 SceneObject::TransformPoint(Vector3 local) const {
    const Vector3 outer = position_ + rotation_ * (local * scale_);
    return parent_ ? parent_->TransformPoint(outer) : outer;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const Vector3 outer = parent_ ? parent_->InverseTransformPoint(world) : world;
    const auto inverse = [](float scale) { return scale != 0 ? 1 / scale : 0; };
    return rotation_.Inverse() * (outer - position_) * Vector3{inverse(scale_.x), inverse(scale_.y), inverse(scale_.z)};
}

} // namespace Engine
