/*
 * Scrolls through a long list with a small ring of rows. A set-up sizes the content for all items
 * but builds only the rows that can be visible; UpdateElements then compares the scroll offset
 * with currentPivot_ and moves rows from one end to the other, giving each its new value and
 * position.
 */
#include "QuenvarFramework.Utils/Lists/InfiniteElementSet.h"

#include "engine/base/Math.h"
#include "engine/ui/ScrollView.h"

namespace QuenvarFramework {

void InfiniteElementSet::Describe(TypeBuilder<InfiniteElementSet>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<ElementSet>()
        .Field("spacing", &InfiniteElementSet::spacing_)
        .Field("scrollRect", &InfiniteElementSet::scrollRect_);
}

void InfiniteElementSet::SetUpViews(const Type& viewType, Items items) {
    RectTransform& content = *scrollRect_->Content();
    elementHeight_ = element_->GetRectTransform()->Size().y + spacing_;
    // The extra row covers the case of a row cut off at both ends: a viewport of 500 with rows of
    // 100 needs 6 rows at offset 250.
    const int rowsThatFit = SaturatingAdd(Truncate(std::ceil(scrollRect_->Viewport()->Size().y / elementHeight_)), 1);
    content.SetSizeDelta({content.SizeDelta().x, elementHeight_ * static_cast<float>(items.count)});

    currentPivot_ = 0;
    // With no items stored, an UpdateElements call made from within an init action returns at once
    // instead of moving half-built rows.
    items_ = {};
    rows_.clear();
    Clear();
    for (int index = 0; index < std::min(items.count, rowsThatFit); ++index) {
        if (index >= std::ssize(elements_))
            elements_.push_back(
                Instantiate(&element_->Owner(), &content.Owner())->GetComponent(viewType).As<Element>());
        const Ref<Element> row = elements_[index]->Owner().GetComponent(viewType).As<Element>();
        rows_.push_back(row);
        items.init(index, *row);
        Place(*row, index);
        row->Owner().SetActive(true);
    }
    items_ = std::move(items);
}

void InfiniteElementSet::UpdateElements() {
    if (!scrollRect_ || items_.count == 0 || rows_.empty())
        return;
    const int rowCount = static_cast<int>(rows_.size());
    // The first row not wholly above the viewport: with rows of 100, offset 250 gives ceil(1.5) =
    // 2, the row from 200 to 300.
    const int firstInView = Truncate(std::ceil((scrollRect_->Offset() - elementHeight_) / elementHeight_));
    // The upper bound keeps the last row on the last item when the view is scrolled past the end.
    // It is never negative, as a set-up makes no more rows than items.
    const int target = std::clamp(firstInView, 0, items_.count - rowCount);

    while (currentPivot_ < target) {
        std::rotate(rows_.begin(), rows_.begin() + 1, rows_.end());
        // With 6 rows, moving the pivot from 0 to 1 gives the former top row item 6.
        Recycle(*rows_.back(), ++currentPivot_ + rowCount - 1);
    }
    while (currentPivot_ > target) {
        std::rotate(rows_.begin(), rows_.end() - 1, rows_.end());
        Recycle(*rows_.front(), --currentPivot_);
    }
}

// Needs a view that is an ElementFor the item, as only then does SetUp fill setValue.
void InfiniteElementSet::Recycle(Element& row, int index) {
    items_.setValue(index, row);
    Place(row, index);
}

void InfiniteElementSet::Place(const Element& row, int index) const {
    RectTransform& transform = *row.GetRectTransform();
    transform.SetAnchoredPosition({transform.AnchoredPosition().x, -elementHeight_ * static_cast<float>(index)});
}

} // namespace QuenvarFramework
