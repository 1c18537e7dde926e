#pragma once

#include "QuenvarFramework.Core/Links/Link.h"
#include "engine/assets/Resources.h"

namespace QuenvarFramework {

/// A link to an asset, to a template (`T` is `SceneObject`) or to a component on a template's root. It loads on first
/// use and keeps what it has loaded. A path that leads to no `T` is no error: the value is null.
template <class T>
class LinkTo : public Link {
public:
    Resources::Handle<T> Value() const {
        if (!cached_)
            cached_ = Resources::Load<T>(ResourcesPath());
        return cached_;
    }

    operator Resources::Handle<T>() const { return Value(); }

    bool HasValue() const override { return Link::HasValue() && Resources::Load<T>(ResourcesPath()); }
    void Reset() override { cached_ = nullptr; }

private:
    mutable Resources::Handle<T> cached_;
};

/// A link to the component of a template's root that implements `T`.
template <class T>
class LinkToInterface : public LinkTo<T> {};

namespace ExtentionMethods {

/// The values of `links`, each loaded when the walk reaches it. `links` must outlive the result.
template <class Links>
auto GetValues(const Links& links) {
    struct Values {
        struct Iterator {
            auto operator*() const { return at->Value(); }
            void operator++() { ++at; }
            bool operator!=(const Iterator& other) const { return at != other.at; }
            typename Links::const_iterator at;
        };
        Iterator begin() const { return {links.begin()}; }
        Iterator end() const { return {links.end()}; }
        const Links& links;
    };
    return Values{links};
}

} // namespace ExtentionMethods
} // namespace QuenvarFramework
