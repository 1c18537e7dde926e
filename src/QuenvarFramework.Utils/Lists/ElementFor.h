#pragma once

#include "QuenvarFramework.Utils/Lists/Element.h"
#include "engine/ui/Pointer.h"

namespace QuenvarFramework {

/// A view of one `T`, which reports its clicks. A subclass names `Element` as its base in `Describe`.
template <class T>
class ElementFor : public Element, public IPointerClickHandler {
public:
    using ClickHandler = Action<ElementFor&>;

    /// Raised after `OnClicked`.
    Event<ElementFor&>& OnClick() { return onClick_; }

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    /// That of the last `SetUp`, also while the view is hidden.
    const T& Value() const { return value_; }

    void SetUp(T value) {
        value_ = std::move(value);
        OnSetUp(value_);
    }

    void OnPointerClick(const PointerEvent&) override {
        if (!interactable_)
            return;
        OnClicked();
        onClick_.Raise(*this);
    }

protected:
    virtual void OnClicked() {}
    virtual void OnSetUp(const T& value) = 0;

private:
    Event<ElementFor&> onClick_;
    bool interactable_ = true;
    T value_{};
};

} // namespace QuenvarFramework
