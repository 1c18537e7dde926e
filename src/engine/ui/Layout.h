#pragma once

#include "engine/ui/UiElement.h"

namespace Engine {

/// Where the children go when there is more room than they need. `Start` is the left or the top.
enum class LayoutAlignment { Start, Center, End };

void Describe(EnumBuilder<LayoutAlignment>& type);

/// Sets a child of a layout apart from the others.
class LayoutElement final : public Component {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// The layout leaves the child alone.
    bool ignore = false;

    /// Above 0, the child's length in a row or a column is this share of the room that the others leave.
    float flex = 0;
};

/// The base of the components that place their object's active children, whenever those or their sizes change.
class LayoutGroup : public UiElement {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    struct Item {
        RectTransform* transform;
        float flex;
    };

    const std::vector<Item>& CollectItems();

    /// The rectangle without its padding.
    Rect InnerRect() const;

    /// Makes the inner rectangle this long on one axis, if the layout is to fit its content.
    void FitTo(int axis, float length);

    static float Lead(LayoutAlignment alignment, float spareRoom);

private:
    void OnChildrenChanged() override { InvalidateLayout(); }

    Insets padding_;
    bool fit_ = false;
    std::vector<Item> items_;
};

/// What `RowLayout` and `ColumnLayout` share.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

protected:
    LinearLayout(int axis, LayoutAlignment align) : axis_(axis), align_(align) {}

private:
    void Arrange() override;

    int axis_;
    float spacing_ = 0;
    LayoutAlignment align_;
    LayoutAlignment crossAlign_ = LayoutAlignment::Center;
    bool stretch_ = false;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(0, LayoutAlignment::Center) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1, LayoutAlignment::Start) {}
};

/// Equal cells, row by row from the top, centred across.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    void Arrange() override;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    int columns_ = 0; ///< With 0, as many as fit.
};

} // namespace Engine
