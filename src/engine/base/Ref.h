#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>

namespace Engine {

/// A weak handle to an `Object`, or to an interface of one. It reads as empty once the target is destroyed, and
/// using an empty one throws, in release builds too.
///
///     Ref<Label> title = Owner().GetComponent<Label>();
///     if (title)
///         title->SetText("Hello");
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifetime_(target ? AsObject(*target).GetLifetime() : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.Get()), lifetime_(other.lifetime_) {}

    /// The target, or null. Do not keep the pointer.
    T* Get() const { return lifetime_.IsOver() ? nullptr : target_; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target)
            Detail::ThrowEmptyRef();
        return target;
    }

    /// The same target as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    const Lifetime& GetLifetime() const { return lifetime_; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target_ = nullptr;
    Lifetime lifetime_;
};

} // namespace Engine
