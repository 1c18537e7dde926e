#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Looks along its object's z axis, in perspective. What it shows in a window of its reference shape stays in view in
/// any other: the picture grows on the axis that has room, just as a scaled canvas does.
///
///     const Ray ray = Camera::Main()->ScreenPointToRay(touch.position);
class Camera final : public Component {
public:
    static constexpr float NearDistance = 0.5F;
    static constexpr float FarDistance = 200;

    static void Describe(TypeBuilder<Camera>& type);

    /// The one that draws: of those running, the last to be enabled.
    static Ref<Camera> Main();

    /// From the camera through a point in the pixels of `Screen`.
    Ray ScreenPointToRay(Vector2 point) const;

    /// x and y in pixels; z is the depth in front of the camera. x and y mean nothing unless z is positive.
    Vector3 WorldToScreenPoint(Vector3 point) const;

    /// How many pixels one unit covers at a depth of one.
    float FocalLength() const;

    /// What shows where there is no mesh.
    Color Background() const { return background_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Validate();

    float fieldOfView_ = 60; ///< From bottom to top, in degrees, in a window of the reference shape.
    Vector2 referenceSize_{1080, 1920};
    Color background_{0.09F, 0.06F, 0.2F};
};

} // namespace Engine
