#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Anchors and a pivot by one name. The nine points pin a rectangle of fixed size; the others stretch it.
enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopStretch,
    MiddleStretch,
    BottomStretch,
    LeftStretch,
    CenterStretch,
    RightStretch,
    Stretch,
};

void Describe(EnumBuilder<Anchor>& type);

/// Distances from the four sides, written as [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Total() const { return {left + right, top + bottom}; }
};

template <>
struct Codec<Insets> {
    static void Write(const Insets& insets, JsonWriter& writer);
    static void Read(Insets& insets, JsonView json, ReadContext& context);
};

/// Gives its object a rectangle within its parent's, with y up. The anchors are shares of the parent's rectangle; the
/// size is what they span plus the size delta; the pivot, a share of the own rectangle, is the object's position.
///
/// It agrees with the object's pose both ways, and is always up to date: moving the object changes the anchored
/// position. Under a canvas, world positions are screen pixels.
class RectTransform final : public Component {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    Vector2 AnchoredPosition() const { return position_; }
    Vector2 SizeDelta() const { return sizeDelta_; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchor(Anchor preset);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 sizeDelta);

    Vector2 Size() const;

    /// Changes the size delta so that the rectangle has this size.
    void SetSize(Vector2 size);

    /// In the object's own space, where the pivot is the origin.
    Rect GetRect() const;

    /// Pins the rectangle to its parent's upper left corner so that it covers `place`, which is in the parent's space.
    void Place(const Rect& place);

private:
    void OnCreate() override { Update(); }
    void OnParentChanged() override { Update(); }
    void OnMoved() override;

    Rect ParentRect() const;
    Vector2 AnchorPoint(const Rect& parent) const;
    void TakePreset(Anchor preset);
    void Update();
    void ExposePivot() { authoredPivot_ = pivot_; }
    void ApplyShorthands();

    Vector2 anchorMin_{0.5F, 0.5F};
    Vector2 anchorMax_{0.5F, 0.5F};
    Vector2 pivot_{0.5F, 0.5F};
    Vector2 position_;
    Vector2 sizeDelta_{100, 100};

    // What a template has just said; folded into the above after reading.
    std::optional<Anchor> authoredAnchor_;
    std::optional<Vector2> authoredPivot_;
    std::optional<Insets> authoredMargins_;

    // As of the last update.
    Vector2 knownLocalPosition_;
    Rect knownRect_;
};

} // namespace Engine
