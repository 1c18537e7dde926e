#pragma once

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Sunlight.h"

namespace Engine {

/// Soft shadows without a second pass over the triangles: each blob of each caster is painted, as the sun sees it, into
/// a small picture of the ground. Its four channels are four heights, the first the ground itself, and each holds the
/// shadows of what is above it.
class ShadowMap {
public:
    static constexpr int Side = 128;
    static constexpr float LayerHeight = 0.75F;

    /// A linear function of a point in the world.
    struct Gauge {
        Vector3 slope;
        float offset = 0;

        float At(Vector3 point) const { return Dot(slope, point) + offset; }
    };

    /// Paints the shadows of all running casters; without a sun, none.
    void Paint(const Sunlight* sun);

    const std::shared_ptr<Texture>& Picture() const { return picture_; }

    /// Where a point finds its shadow: across and down the picture from 0 to 1, and the channel from 0 to 3.
    Gauge Across() const { return across_; }
    Gauge Down() const { return down_; }
    Gauge Layer() const { return layer_; }

    /// A caster reads one layer all over, just above its own shadow.
    Gauge LayerFor(const MeshRenderer& renderer) const;

private:
    void Paint(const Blob& blob, const SceneObject& object, Bitmap& pixels) const;

    std::shared_ptr<Texture> picture_ = std::make_shared<Texture>(Bitmap(Side, Side), Texture::Shrinking::Never);
    Gauge across_;
    Gauge down_;
    Gauge layer_;
};

} // namespace Engine
