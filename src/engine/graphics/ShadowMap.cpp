#include "engine/graphics/ShadowMap.h"

#include "engine/base/Math.h"
#include "engine/graphics/Running.h"

namespace Engine {
namespace {

// Squared distances from a spot's middle, in its own radii: it is full within the first, and gone at the second.
constexpr float Core = 0.35F;
constexpr float Rim = 1.9F;

/// The texels from `first` to `last` that lie within `reach` of `center`. The outermost stay clear, since they stand
/// for everything beyond the picture.
std::pair<int, int> Span(float center, float reach) {
    return {std::max(Truncate(center - reach), 1), std::min(Truncate(center + reach), ShadowMap::Side - 2)};
}

} // namespace

void ShadowMap::Paint(const Sunlight* sun) {
    Bitmap& pixels = picture_->Edit({0, Side});
    std::fill(pixels.Row(0), pixels.Row(Side), Pixel{});
    if (!sun)
        return;

    const Vector3 ground = sun->Owner().Position();
    const Vector3 light = sun->direction;
    const auto gauge = [ground](Vector3 slope, float atGround) { return Gauge{slope, atGround - Dot(slope, ground)}; };
    across_ = gauge(Vector3{1, -light.x / light.y, 0} / sun->shadowArea.x, 0.5F);
    down_ = gauge(Vector3{0, light.z / light.y, -1} / sun->shadowArea.y, 0.5F);
    layer_ = gauge({0, 1 / LayerHeight, 0}, 0);

    for (const Ref<MeshRenderer>& renderer : Running<MeshRenderer>::All()) {
        if (!renderer->CastsShadow() || !renderer->GetModel())
            continue;
        for (const Blob& blob : renderer->GetModel()->Blobs())
            Paint(blob, renderer->Owner(), pixels);
    }
}

ShadowMap::Gauge ShadowMap::LayerFor(const MeshRenderer& renderer) const {
    return renderer.CastsShadow() ? Gauge{{}, layer_.At(renderer.Owner().Position()) + 1} : layer_;
}

void ShadowMap::Paint(const Blob& blob, const SceneObject& object, Bitmap& pixels) const {
    const auto toTexels = [this](Vector3 point) { return Vector2{across_.At(point), down_.At(point)} * Side; };
    const Vector2 center = toTexels(object.TransformPoint(blob.center));
    const float layer = layer_.At(object.Position());

    // The outline of a projected ellipsoid is the ellipse whose moments are the sums of its axes'. A blur, which grows
    // with the height, adds to them.
    float xx = 0;
    float yy = 0;
    float xy = 0;
    for (const Vector3& axis : blob.axes) {
        const Vector2 arm = toTexels(object.TransformPoint(blob.center + axis)) - center;
        xx += arm.x * arm.x;
        yy += arm.y * arm.y;
        xy += arm.x * arm.y;
    }
    const float sharp = xx * yy - xy * xy;
    const float blur = 2 + 0.5F * std::max(layer, 0.0F);
    xx += blur * blur;
    yy += blur * blur;
    const float inverse = 1 / (xx * yy - xy * xy);

    // What the blur spreads wide, it also makes faint.
    const float density = Clamp01(1.3F * std::sqrt(sharp * inverse));
    const auto strength = [&](float channel) { return density * Clamp01((layer - channel) * 4); };
    const Color depth{strength(0), strength(1), strength(2), strength(3)};
    const auto deepen = [](std::uint8_t& channel, float share) {
        channel += static_cast<std::uint8_t>(static_cast<float>(255 - channel) * share);
    };
    const auto [left, right] = Span(center.x, std::sqrt(xx * Rim));
    const auto [top, bottom] = Span(center.y, std::sqrt(yy * Rim));
    for (int row = top; row <= bottom; ++row) {
        const float y = static_cast<float>(row) + 0.5F - center.y;
        for (int column = left; column <= right; ++column) {
            const float x = static_cast<float>(column) + 0.5F - center.x;
            const float t = InverseLerp(Rim, Core, (x * x * yy - 2 * x * y * xy + y * y * xx) * inverse);
            if (t == 0)
                continue;
            const Color shade = depth * (t * t * (3 - 2 * t));
            Pixel& pixel = pixels.Row(row)[column];
            deepen(pixel.r, shade.r);
            deepen(pixel.g, shade.g);
            deepen(pixel.b, shade.b);
            deepen(pixel.a, shade.a);
        }
    }
}

} // namespace Engine
