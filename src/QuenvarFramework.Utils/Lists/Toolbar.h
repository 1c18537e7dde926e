#pragma once

#include "QuenvarFramework.Core/StatefulEvent.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace QuenvarFramework {

/// What a `Toolbar` shows on one button.
class ITab {
public:
    virtual ~ITab() = default;

    virtual std::string Name() const = 0;

    /// May be null.
    virtual std::shared_ptr<Sprite> Icon() const = 0;
};

/// One button of a `Toolbar`.
class ToolbarButton : public ElementFor<std::shared_ptr<ITab>> {
public:
    static void Describe(TypeBuilder<ToolbarButton>& type);

    bool Selected() const { return selected_; }
    void SetSelected(bool selected);

private:
    void OnSetUp(const std::shared_ptr<ITab>& tab) override;

    bool selected_ = false;
    Ref<Label> nameText_;
    Ref<Image> icon_; ///< Optional.
    Ref<SceneObject> selectedState_;
    Ref<SceneObject> unSelectedState_;
};

/// A row of tabs, of which one is selected. Its object also carries the `ElementSet` of the buttons.
///
///     toolbar_->SetUp(tabs, 0);
///     toolbar_->SetSelected(0);
class Toolbar : public Component {
public:
    static void Describe(TypeBuilder<Toolbar>& type);

    /// -1 at first. It is raised by every selection, also of the same tab.
    const IStatefulEvent<int>& SelectedTab() const { return selectedTab_; }

    /// Publishes the selection before it builds the buttons, so new ones are not marked until the next `SetSelected`.
    void SetUp(const std::vector<std::shared_ptr<ITab>>& tabs, int selectedIndex);

    /// An index without a button unselects them all, and is published all the same. Throws before the first `SetUp`.
    void SetSelected(int index);

private:
    void OnTabClick(ElementFor<std::shared_ptr<ITab>>& clicked);

    StatefulEvent<int> selectedTab_{-1};
    Ref<ElementSet> tabsSet_;
};

} // namespace QuenvarFramework
