#include "engine/ui/RectTransform.h"

#include "engine/ui/UiElement.h"

namespace Engine {

void Describe(EnumBuilder<Anchor>& type) {
    type.Values({"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight",
                 "TopStretch", "MiddleStretch", "BottomStretch", "LeftStretch", "CenterStretch", "RightStretch",
                 "Stretch"});
}

void Codec<Insets>::Write(const Insets& insets, JsonWriter& writer) {
    Codec<Rect>::Write({insets.left, insets.top, insets.right, insets.bottom}, writer);
}

void Codec<Insets>::Read(Insets& insets, JsonView json, ReadContext& context) {
    Rect four;
    Codec<Rect>::Read(four, json, context);
    insets = {four.x, four.y, four.width, four.height};
}

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Component>()
        .Field("anchor", &RectTransform::authoredAnchor_)
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::authoredPivot_)
        .Field("position", &RectTransform::position_)
        .Field("size", &RectTransform::sizeDelta_)
        .Field("margins", &RectTransform::authoredMargins_)
        .BeforeWrite<&RectTransform::ExposePivot>()
        .AfterRead<&RectTransform::ApplyShorthands>();
}

void RectTransform::ApplyShorthands() {
    if (const auto preset = std::exchange(authoredAnchor_, {})) {
        TakePreset(*preset);
        // A rectangle that is told to stretch both ways fills its parent, unless margins follow.
        if (*preset == Anchor::Stretch)
            sizeDelta_ = position_ = {};
    }
    pivot_ = std::exchange(authoredPivot_, {}).value_or(pivot_);
    if (const auto margins = std::exchange(authoredMargins_, {})) {
        for (const int axis : {0, 1}) {
            if (anchorMin_[axis] == anchorMax_[axis])
                continue;
            sizeDelta_[axis] = -margins->Total()[axis];
            position_[axis] = margins->Min()[axis] + sizeDelta_[axis] * pivot_[axis];
        }
    }
}

void RectTransform::TakePreset(Anchor preset) {
    constexpr float Span = -1;
    static constexpr Vector2 Points[] = {{0, 1},    {0.5F, 1},    {1, 1},    {0, 0.5F},   {0.5F, 0.5F}, {1, 0.5F},
                                         {0, 0},    {0.5F, 0},    {1, 0},    {Span, 1},   {Span, 0.5F}, {Span, 0},
                                         {0, Span}, {0.5F, Span}, {1, Span}, {Span, Span}};
    const auto index = static_cast<std::size_t>(preset);
    if (index >= std::size(Points))
        throw Error(ErrorKind::OutOfRange, "There is no such anchor");
    for (const int axis : {0, 1}) {
        const float point = Points[index][axis];
        anchorMin_[axis] = point == Span ? 0 : point;
        anchorMax_[axis] = point == Span ? 1 : point;
        pivot_[axis] = point == Span ? 0.5F : point;
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Update();
}

void RectTransform::SetAnchor(Anchor preset) {
    TakePreset(preset);
    Update();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    position_ = position;
    Update();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Update();
}

Vector2 RectTransform::Size() const {
    return anchorMin_ == anchorMax_ ? sizeDelta_ : ParentRect().Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
}

void RectTransform::Place(const Rect& place) {
    anchorMin_ = anchorMax_ = {0, 1};
    sizeDelta_ = place.Size();
    position_ = place.Min() + place.Size() * pivot_ - AnchorPoint(ParentRect());
    Update();
}

Rect RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    const Ref<RectTransform> outer = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return outer ? outer->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::OnMoved() {
    const Vector2 local = Owner().LocalPosition().XY();
    if (std::exchange(knownLocalPosition_, local) != local)
        position_ = local - AnchorPoint(ParentRect());
}

void RectTransform::Update() {
    SceneObject& object = Owner();
    knownLocalPosition_ = AnchorPoint(ParentRect()) + position_;
    object.SetLocalPosition(Vector3::From(knownLocalPosition_, object.LocalPosition().z));

    const Rect rect = GetRect();
    if (std::exchange(knownRect_, rect) == rect)
        return;
    UiElement::InvalidateLayoutOf(object);
    if (const Ref<SceneObject> parent = object.Parent())
        UiElement::InvalidateLayoutOf(*parent);
    for (const auto& child : object.Children()) {
        if (const Ref<RectTransform> inner = child->GetComponent<RectTransform>())
            inner->Update();
    }
}

} // namespace Engine
