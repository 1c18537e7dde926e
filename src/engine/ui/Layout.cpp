#include "engine/ui/Layout.h"

#include "engine/base/Math.h"

namespace Engine {

void Describe(EnumBuilder<LayoutAlignment>& type) {
    type.Values({"Start", "Center", "End"});
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Base<Component>().Field("ignore", &LayoutElement::ignore).Field("flex", &LayoutElement::flex);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Base<UiElement>().Field("padding", &LayoutGroup::padding_).Field("fit", &LayoutGroup::fit_);
}

const std::vector<LayoutGroup::Item>& LayoutGroup::CollectItems() {
    items_.clear();
    for (const auto& child : Owner().Children()) {
        const Ref<RectTransform> transform = child->GetComponent<RectTransform>();
        const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
        if (transform && child->IsActive() && !(element && element->ignore))
            items_.push_back({transform.Get(), element ? element->flex : 0});
    }
    return items_;
}

Rect LayoutGroup::InnerRect() const {
    const Rect rect = GetRect();
    return Rect::FromCorners(rect.Min() + padding_.Min(), rect.Max() - (padding_.Total() - padding_.Min()));
}

void LayoutGroup::FitTo(int axis, float length) {
    Vector2 size = Transform().Size();
    const float wanted = length + padding_.Total()[axis];
    // Rounding in a stretched rectangle must not count as a change, or the layout would never rest.
    if (fit_ && std::abs(std::exchange(size[axis], wanted) - wanted) > 0.01F)
        Transform().SetSize(size);
}

float LayoutGroup::Lead(LayoutAlignment alignment, float spareRoom) {
    return alignment == LayoutAlignment::Start ? 0 : alignment == LayoutAlignment::End ? spareRoom : spareRoom / 2;
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("spacing", &LinearLayout::spacing_)
        .Field("align", &LinearLayout::align_)
        .Field("crossAlign", &LinearLayout::crossAlign_)
        .Field("stretch", &LinearLayout::stretch_);
}

void LinearLayout::Arrange() {
    const std::vector<Item>& items = CollectItems();
    const int cross = 1 - axis_;
    float fixed = items.empty() ? 0 : spacing_ * static_cast<float>(items.size() - 1);
    float flex = 0;
    for (const Item& item : items) {
        fixed += item.flex > 0 ? 0 : item.transform->Size()[axis_];
        flex += item.flex;
    }
    FitTo(axis_, fixed);

    const Rect inner = InnerRect();
    const float spare = inner.Size()[axis_] - fixed;
    Vector2 lead; // From the upper left corner, y down.
    lead[axis_] = flex > 0 ? 0 : Lead(align_, spare);
    for (const Item& item : items) {
        Vector2 size = item.transform->Size();
        if (item.flex > 0)
            size[axis_] = std::max(0.0F, spare) * item.flex / flex;
        if (stretch_)
            size[cross] = inner.Size()[cross];
        lead[cross] = Lead(crossAlign_, inner.Size()[cross] - size[cross]);
        item.transform->Place({inner.x + lead.x, inner.Max().y - lead.y - size.y, size.x, size.y});
        lead[axis_] += size[axis_] + spacing_;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>()
        .Field("cellSize", &GridLayout::cellSize_)
        .Field("spacing", &GridLayout::spacing_)
        .Field("columns", &GridLayout::columns_);
}

void GridLayout::Arrange() {
    const std::vector<Item>& items = CollectItems();
    const int count = static_cast<int>(items.size());
    const Vector2 pitch = cellSize_ + spacing_;
    const int fitting = Truncate((InnerRect().width + spacing_.x) / std::max(1.0F, pitch.x));
    const int columns = std::max(1, std::min(columns_ > 0 ? columns_ : fitting, count));
    const int rows = (count + columns - 1) / columns;
    FitTo(1, std::max(0.0F, static_cast<float>(rows) * pitch.y - spacing_.y));

    const Rect inner = InnerRect();
    const float left = inner.Center().x - (static_cast<float>(columns) * pitch.x - spacing_.x) / 2;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vector2 offset = pitch * Vector2{static_cast<float>(i % columns), static_cast<float>(row)};
        items[i].transform->Place({left + offset.x, inner.Max().y - offset.y - cellSize_.y, cellSize_.x, cellSize_.y});
    }
}

} // namespace Engine
