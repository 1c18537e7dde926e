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

    /// Shows one `E` for each item, and calls `initMethod(item, view)` on it. The items are copied.
    template <std::derived_from<Element> E, std::ranges::input_range Objects>
    void SetUp(Objects&& objects, Action<const std::ranges::range_value_t<Objects>&, E&> initMethod) {
        using T = std::ranges::range_value_t<Objects>;
        auto values = std::make_shared<std::vector<T>>();
        for (auto&& value : objects)
            values->push_back(value);

        Items items{.count = static_cast<int>(values->size())};
        items.init = [values, initMethod = std::move(initMethod)](int index, Element& view) {
            initMethod((*values)[index], static_cast<E&>(view));
        };
        if constexpr (std::derived_from<E, ElementFor<T>>)
            items.setValue = [values](int index, Element& view) {
                static_cast<ElementFor<T>&>(view).SetUp((*values)[index]);
            };
        SetUpViews(TypeOf<E>(), std::move(items));
    }

    /// Gives each item to its view's own `SetUp`.
    template <std::derived_from<Element> E, std::ranges::input_range Objects>
    void SetUp(Objects&& objects) {
        SetUp<E>(objects, [](const std::ranges::range_value_t<Objects>& item, E& view) { view.SetUp(item); });
    }

    /// The same, and every clone calls `onClick`. If that is a `Bind`, it does so once however often it is given.
    template <std::derived_from<Element> E, std::ranges::input_range Objects>
    void SetUp(Objects&& objects, const typename E::ClickHandler& onClick) {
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
    /// The items of a set-up, without their type. The actions take an item's index and a view.
    struct Items {
        int count = 0;
        Action<int, Element&> init = {};     ///< Calls the `initMethod`.
        Action<int, Element&> setValue = {}; ///< Calls the view's own `SetUp`, if it is an `ElementFor` the item.
    };

    /// What every `SetUp` comes to.
    virtual void SetUpViews(const Type& viewType, Items items);

    /// Logs why, if it is not.
    bool IsElementOfType(const Type& viewType) const;

    Ref<Element> element_;
    std::vector<Ref<Element>> elements_;

private:
    Ref<Element> ElementAt(int index) const;
};

} // namespace QuenvarFramework
