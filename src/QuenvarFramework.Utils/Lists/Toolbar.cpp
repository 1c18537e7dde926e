/*
 * Makes a single-choice tab row out of an ElementSet of buttons. A click on a button reaches
 * OnTabClick, which turns it into a position; SetSelected then marks that button, unmarks the
 * others and publishes the index to subscribers.
 */
#include "QuenvarFramework.Utils/Lists/Toolbar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void ToolbarButton::Describe(TypeBuilder<ToolbarButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Element>()
        .Field("nameText", &ToolbarButton::nameText_)
        .Field("icon", &ToolbarButton::icon_)
        .Field("selectedState", &ToolbarButton::selectedState_)
        .Field("unSelectedState", &ToolbarButton::unSelectedState_);
}

void ToolbarButton::SetSelected(bool selected) {
    selected_ = selected;
    selectedState_->SetActive(selected);
    unSelectedState_->SetActive(!selected);
}

void ToolbarButton::OnSetUp(const std::shared_ptr<ITab>& tab) {
    nameText_->SetText(tab->Name());
    if (icon_)
        icon_->SetSprite(tab->Icon());
}

void Toolbar::Describe(TypeBuilder<Toolbar>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Component>();
}

void Toolbar::SetUp(const std::vector<std::shared_ptr<ITab>>& tabs, int selectedIndex) {
    // The set is looked up once, on the first set-up, and SetSelected below already relies on it.
    if (!tabsSet_)
        tabsSet_ = Owner().GetComponent<ElementSet>();
    SetSelected(selectedIndex);
    tabsSet_->SetUp<ToolbarButton>(tabs, Bind(this, &Toolbar::OnTabClick));
}

// Positions count active buttons only. They equal the tab indexes, because the set shows its first
// clones and hides the surplus ones at the end.
void Toolbar::SetSelected(int index) {
    for (int position = 0; const Ref<ToolbarButton>& button : tabsSet_->GetActiveElements<ToolbarButton>())
        button->SetSelected(position++ == index);
    // Published last, so a subscriber that looks at the buttons finds them already marked.
    selectedTab_.SetValue(index);
}

void Toolbar::OnTabClick(ElementFor<std::shared_ptr<ITab>>& clicked) {
    for (int position = 0; const Ref<ToolbarButton>& button : tabsSet_->GetActiveElements<ToolbarButton>()) {
        if (button.Get() == &clicked)
            return SetSelected(position);
        ++position;
    }
}

} // namespace QuenvarFramework
