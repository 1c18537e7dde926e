#include "engine/graphics/DrawImage.h"

#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/graphics/Atlas.h"

#include <array>

namespace Engine {
namespace {

/// Where a picture is cut along one axis. Both values run from 0 to 1: over the rectangle, and over the picture.
struct Cut {
    float place = 0;
    float source = 0;
    bool isClear = false;
};

/// The cuts along one axis, in order: two ends, two more for a border and two for a smooth edge.
class Cuts {
public:
    Cuts() : Cuts({}, {1, 1}) {}

    /// With a border that ends at `low` and begins again at `high`.
    Cuts(Cut low, Cut high) {
        Add({0, 0});
        if (low.place > 0)
            Add(low);
        if (high.place < 1)
            Add(high);
        Add({1, 1});
    }

    std::span<const Cut> All() const { return {cuts_.data(), count_}; }

    void Crop(float from, float to) {
        const Cuts whole = *this;
        count_ = 0;
        Add({from, whole.SourceAt(from)});
        for (const Cut& cut : whole.All()) {
            if (cut.place > from && cut.place < to)
                Add(cut);
        }
        Add({to, whole.SourceAt(to)});
    }

    /// Fades both ends out over one pixel, whose share of the rectangle is `pixel`.
    void Feather(float pixel) {
        const Cut first = All().front();
        const Cut last = All().back();
        const float inset = std::min(pixel, last.place - first.place) / 2;
        Crop(first.place + inset, last.place - inset);
        const Cuts inner = *this;
        count_ = 0;
        Add({first.place - pixel / 2, first.source, true});
        for (const Cut& cut : inner.All())
            Add(cut);
        Add({last.place + pixel / 2, last.source, true});
    }

    static constexpr std::size_t Capacity = 6;

private:
    void Add(Cut cut) { cuts_[count_++] = cut; }

    float SourceAt(float place) const {
        std::size_t i = 1;
        while (i + 1 < count_ && cuts_[i].place < place)
            ++i;
        return Lerp(cuts_[i - 1].source, cuts_[i].source, InverseLerp(cuts_[i - 1].place, cuts_[i].place, place));
    }

    std::array<Cut, Capacity> cuts_;
    std::size_t count_ = 0;
};

/// A picture on its way to the screen.
struct Placement {
    const std::shared_ptr<Texture>& texture;
    Rect uv;
    Transform2D unitToScreen;
    Pixel color;

    DrawVertex VertexAt(Vector2 place, Vector2 source) const {
        return {unitToScreen.Apply(place), uv.Min() + uv.Size() * source, color};
    }
};

bool Shows(const DrawList& list, const Rect& rect, const Transform2D& toScreen, Color color) {
    return color.a > 0 && !rect.IsEmpty() && list.IsVisible(toScreen.Bounds(rect));
}

/// Maps the unit square onto the rectangle's pixels.
Transform2D Place(const Rect& rect, const Transform2D& toScreen) {
    const Transform2D exact = toScreen * Transform2D{{rect.width, 0}, {0, rect.height}, rect.Min()};
    if (!exact.IsUpright())
        return exact;
    const auto snap = [](float value) { return std::floor(value + 0.5F); };
    const auto extent = [&](float start, float length) { // A hairline stays a pixel wide.
        const float snapped = snap(start + length) - snap(start);
        return snapped == 0 && std::abs(length) >= 0.25F ? std::copysign(1.0F, length) : snapped;
    };
    return {{extent(exact.origin.x, exact.xAxis.x), 0},
            {0, extent(exact.origin.y, exact.yAxis.y)},
            {snap(exact.origin.x), snap(exact.origin.y)}};
}

void AddCells(DrawList& list, const Placement& placement, Cuts columns, Cuts rows) {
    if (const Transform2D& map = placement.unitToScreen; !map.IsUpright()) {
        columns.Feather(1 / std::max(map.xAxis.Length(), 0.01F));
        rows.Feather(1 / std::max(map.yAxis.Length(), 0.01F));
    }
    std::array<DrawVertex, Cuts::Capacity * Cuts::Capacity> vertices;
    std::size_t count = 0;
    for (const Cut& row : rows.All()) {
        for (const Cut& column : columns.All()) {
            DrawVertex& vertex = vertices[count++];
            vertex = placement.VertexAt({column.place, row.place}, {column.source, row.source});
            if (row.isClear || column.isClear)
                vertex.color = {};
        }
    }
    list.AddGrid(placement.texture, {vertices.data(), count}, columns.All().size());
}

void AddPie(DrawList& list, const Placement& placement, float amount, bool clockwise) {
    constexpr Vector2 Center{0.5F, 0.5F};
    const auto rimAt = [&](float turns) {
        const Vector2 ray{std::sin(turns * 2 * Pi) * (clockwise ? 1.0F : -1.0F), std::cos(turns * 2 * Pi)};
        const Vector2 point = Center + ray * (0.5F / std::max(std::abs(ray.x), std::abs(ray.y)));
        return placement.VertexAt(point, point);
    };
    std::array<DrawVertex, 7> vertices{placement.VertexAt(Center, Center), rimAt(0)};
    std::size_t count = 2;
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F}) {
        if (corner < amount)
            vertices[count++] = rimAt(corner);
    }
    vertices[count++] = rimAt(amount);
    list.AddFan(placement.texture, {vertices.data(), count});
}

/// The sprite, rasterised finely enough for `scale` pixels a unit.
const Atlas::Entry& Rasterized(const Sprite& sprite, float scale) {
    // Scales go in steps of the square root of 2, so that an animation needs only a few rasters. Resampling by a ratio
    // near 1 blurs the most; a small sprite between two steps therefore takes one more.
    constexpr float SmallSide = 160;
    constexpr float Tolerance = 0.02F;
    const float exact = 2 * std::log2(std::max(scale, 1.0F / 64));
    float step = std::ceil(exact - Tolerance);
    if (step - exact > Tolerance && std::max(sprite.Size().x, sprite.Size().y) * scale <= SmallSide)
        ++step;
    step = std::min(step, std::ceil(2 * std::log2(sprite.MaxScale())));

    Atlas& atlas = Slot<Atlas>();
    const Atlas::Key key{Atlas::Key::Kind::Sprite, sprite.Id(), static_cast<std::uint64_t>(Truncate(step))};
    const Atlas::Entry* entry = atlas.Find(key);
    return entry ? *entry : atlas.Add(key, sprite.Rasterize(std::exp2(step / 2)));
}

/// Cuts both axes at the sprite's border, if that is wanted. Returns how many of the rectangle's units one unit of the
/// sprite covers where detail matters.
float Slice(const Sprite& sprite, const Rect& rect, float borderScale, Cuts& columns, Cuts& rows) {
    const Vector2 size = sprite.Size();
    const SliceBorder& border = sprite.Border();
    if (!(borderScale > 0) || border == SliceBorder{}) {
        const auto [least, most] = std::minmax({rect.width / size.x, rect.height / size.y});
        return std::min(most, 2 * least);
    }
    // A sprite that is cut one way only scales as a whole the other way, so the ends of a bar stay round.
    const float across = border.left + border.right;
    const float up = border.bottom + border.top;
    float scale = std::min(rect.width / (across > 0 ? across : size.x), rect.height / (up > 0 ? up : size.y));
    if (across > 0 && up > 0)
        scale = std::min(scale, borderScale);

    const auto cut = [scale](float low, float high, float length, float sourceLength) {
        return Cuts({low * scale / length, low / sourceLength}, {1 - high * scale / length, 1 - high / sourceLength});
    };
    columns = cut(border.left, border.right, rect.width, size.x);
    rows = cut(border.bottom, border.top, rect.height, size.y);
    return scale;
}

} // namespace

void DrawSprite(DrawList& list, const Sprite* sprite, const Rect& rect, const Transform2D& toScreen,
                const SpritePaint& paint) {
    const float amount = paint.fill == FillMethod::None ? 1 : Clamp01(paint.fillAmount);
    if (amount == 0 || !Shows(list, rect, toScreen, paint.color))
        return;

    const bool isRadial = paint.fill == FillMethod::Clockwise || paint.fill == FillMethod::CounterClockwise;
    Cuts columns;
    Cuts rows;
    const float stretch = sprite ? Slice(*sprite, rect, isRadial ? 0 : paint.borderScale, columns, rows) : 1;
    const float pixelsPerUnit = std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length());
    const Atlas::Entry& entry = sprite ? Rasterized(*sprite, stretch * pixelsPerUnit) : Slot<Atlas>().White();
    const Placement placement{entry.texture, entry.uv, Place(rect, toScreen), Pixel::From(paint.color)};

    switch (paint.fill) {
    case FillMethod::None: break;
    case FillMethod::FromLeft: columns.Crop(0, amount); break;
    case FillMethod::FromRight: columns.Crop(1 - amount, 1); break;
    case FillMethod::FromBottom: rows.Crop(0, amount); break;
    case FillMethod::FromTop: rows.Crop(1 - amount, 1); break;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise: return AddPie(list, placement, amount, paint.fill == FillMethod::Clockwise);
    }
    AddCells(list, placement, columns, rows);
}

void DrawTexture(DrawList& list, const std::shared_ptr<Texture>& texture, const Rect& rect, const Transform2D& toScreen,
                 Color color) {
    if (texture && Shows(list, rect, toScreen, color))
        AddCells(list, {texture, {0, 1, 1, -1}, Place(rect, toScreen), Pixel::From(color)}, {}, {});
}

} // namespace Engine
