#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The scene's one light. Its object stands on the ground, in the middle of where shadows are wanted. Without one,
/// meshes are lit from the default direction and cast no shadows.
class Sunlight final : public Component {
public:
    /// From the upper left of a camera that looks down.
    static constexpr Vector3 DefaultDirection{0.26F, -1, -0.28F};

    static void Describe(TypeBuilder<Sunlight>& type);

    /// The way that the light travels, in the world. It must lead down.
    Vector3 direction = DefaultDirection;

    /// The extents along x and z of the ground that takes shadows.
    Vector2 shadowArea{16, 16};

    /// What the deepest shadow multiplies a colour by.
    Color shadowColor{0.58F, 0.55F, 0.72F};

private:
    void OnEnable() override;
    void OnDisable() override;
    void Validate();
};

} // namespace Engine
