#pragma once

#include "QuenvarFramework.Utils/Lists/ElementSet.h"

namespace Engine {
class ScrollView;
}

namespace QuenvarFramework {

/// A list of any length in a vertical scroll view, made of only as many rows as fit into the viewport, plus one. A row
/// that leaves at one end comes back at the other with a new value, which it gets through its own `SetUp` and never
/// through the `initMethod`. The rows are equally high and hang from the top of the content, which has no layout.
///
/// The owner drives it:
///
///     rows_->SetUp<PlayerRow>(players);
///     rows_->UpdateElements(); // Now, and in every frame.
class InfiniteElementSet : public ElementSet {
public:
    static void Describe(TypeBuilder<InfiniteElementSet>& type);

    /// Brings the rows in line with the scroll offset, which a set-up leaves as it is.
    void UpdateElements();

private:
    void SetUpViews(const Type& viewType, Items items) override;
    void Place(const Element& row, int index) const;
    void Recycle(Element& row, int index);

    float spacing_ = 0;
    Ref<ScrollView> scrollRect_;

    Items items_;
    float elementHeight_ = 0;
    int currentPivot_ = 0;           ///< The index of the first row's value.
    std::vector<Ref<Element>> rows_; ///< From top to bottom.
};

} // namespace QuenvarFramework
