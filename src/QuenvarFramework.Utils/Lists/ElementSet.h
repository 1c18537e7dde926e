#pragma once

#include "QuenvarFramework.Utils/Lists/ElementFor.h"

#include <ranges>

namespace QuenvarFramework {

/// A list of views. It clones its template `element` once for each item, as its own children, and reuses the clones on
/// every later set-up: it never destroys one. A set-up with a missing or unfit template logs an error and changes
/// nothing.
///
///     rows_->SetUp<LanguageButton>(languages, Bind(this, &Selector::OnRowClick));
class ElementSet : public Component {
public:
    static void Describe(TypeBuilder<ElementSet>& type);

    /// Shows one `E` for each item, and calls `initMethod(item, view)` on it. The items are copied, and a subclass may
    /// keep `initMethod` for later: tie one that captures `this` to it with `Guard` or `Bind`.
    template <std::derived_from<Element> E, std::ranges::input_range Items>
    void SetUp(Items&& objects, Action<const std::ranges::range_value_t<Items>&, E&> initMethod) {
        auto items = std::make_shared<std::vector<std::ranges::range_value_t<Items>>>();
        for (auto&& item : objects)
            items->push_back(item);
        SetUpViews(TypeOf<E>(), static_cast<int>(items->size()),
                   [items, initMethod = std::move(initMethod)](int index, Element& view) {
                       initMethod((*items)[index], static_cast<E&>(view));
                   });
    }

    /// Gives each item to its view's own `SetUp`.
    template <std::derived_from<Element> E, std::ranges::input_range Items>
    void SetUp(Items&& objects) {
        SetUp<E>(objects, [](const std::ranges::range_value_t<Items>& item, E& view) { view.SetUp(item); });
    }

    /// The same, and every clone calls `onClick`. If that is a `Bind`, it does so once however often it is given.
    template <std::derived_from<Element> E, std::ranges::input_range Items>
    void SetUp(Items&& objects, const typename E::ClickHandler& onClick) {
        SetUp<E>(objects);
        for (const Ref<Element>& element : elements_) {
            if (const Ref<E> view = element.As<E>())
                view->OnClick().Resubscribe(onClick);
        }
    }

    /// Hides the template and every clone.
    void Clear();

    /// The `T` of each clone that is switched on, in the order of their creation; empty where a clone has none.
    template <class T>
    std::vector<Ref<T>> GetActiveElements() const {
        std::vector<Ref<T>> active;
        for (const Ref<Element>& element : elements_) {
            if (element->Owner().IsActiveSelf())
                active.push_back(element->Owner().GetComponent<T>());
        }
        return active;
    }

    /// A clone, shown or hidden; empty if it is no `T`. Throws if there is no such clone.
    template <std::derived_from<Element> T>
    Ref<T> GetElementAt(int index) const {
        return ElementAt(index).As<T>();
    }

    int ActiveElementsCount() const;

protected:
    /// What every `SetUp` comes to. `setUpView` takes an item's index and a view of `viewType`.
    virtual void SetUpViews(const Type& viewType, int count, Action<int, Element&> setUpView);

    /// Logs why, if it is not.
    bool IsElementOfType(const Type& viewType) const;

    Ref<Element> element_;
    std::vector<Ref<Element>> elements_;

private:
    Ref<Element> ElementAt(int index) const;
};

} // namespace QuenvarFramework
