/*
 * Shows a list by cloning a template and keeping the clones for reuse. The typed SetUp overloads
 * of the header pack their items into index-based actions and pass them to SetUpViews, which hides
 * everything, creates the clones it lacks and then shows and fills one for each item.
 */
#include "QuenvarFramework.Utils/Lists/ElementSet.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace QuenvarFramework {

void ElementSet::Describe(TypeBuilder<ElementSet>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Component>().Field("element", &ElementSet::element_);
}

// With 5 clones and 3 items, the first 3 are shown again and the other 2 stay hidden by Clear;
// with 7 items, 2 more are cloned. The template is checked first, so a refusal leaves the old list
// on screen.
void ElementSet::SetUpViews(const Type& viewType, Items items) {
    if (!IsElementOfType(viewType))
        return;
    Clear();
    for (int index = 0; index < items.count; ++index) {
        if (index >= std::ssize(elements_)) {
            const Ref<Element> clone = Instantiate(&element_->Owner(), &Owner())->GetComponent(viewType).As<Element>();
            clone->Init();
            elements_.push_back(clone);
        }
        // A clone is stored as an Element, so the view of the requested type is looked up on its
        // object each time.
        const Ref<Element> view = elements_[index]->Owner().GetComponent(viewType).As<Element>();
        view->Show();
        items.init(index, *view);
    }
}

void ElementSet::Clear() {
    // A template of another file is not on screen, and is shared with whoever else clones it.
    if (element_ && element_->Owner().IsInScene())
        element_->Owner().SetActive(false);
    for (const Ref<Element>& element : elements_) {
        // Hide is virtual. The direct switch takes the clone off screen even if an override does
        // not.
        element->Owner().SetActive(false);
        element->Hide();
    }
}

int ElementSet::ActiveElementsCount() const {
    const auto isActive = [](const Ref<Element>& element) { return element->Owner().IsActiveSelf(); };
    return static_cast<int>(std::ranges::count_if(elements_, isActive));
}

bool ElementSet::IsElementOfType(const Type& viewType) const {
    if (!element_) {
        Log::Error(Format("Cannot init ElementSet <b>{0}</b>, element source is null!", Owner().Name()));
        return false;
    }
    if (!element_->Owner().GetComponent(viewType)) {
        Log::Error(Format("Cannot init ElementSet <b>{0}</b> for type <b>{1}</b>!  <b>{2}</b> does not have this "
                          "component attached!",
                          Owner().Name(), viewType.Name(), element_->Owner().Name()));
        return false;
    }
    return true;
}

Ref<Element> ElementSet::ElementAt(int index) const {
    if (index < 0 || index >= std::ssize(elements_))
        throw Error(ErrorKind::OutOfRange, Format("\"{0}\" has no element {1}", Owner().Name(), index));
    return elements_[index];
}

} // namespace QuenvarFramework
