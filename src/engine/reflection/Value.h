#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Type;

/// The description of `T`, built on first use. Defined in TypeBuilder.h, which callers include.
template <class T>
const Type& TypeOf();

namespace Detail {
const Type* FindType(const std::type_info& id);
}

/// Somebody else's object together with its type.
struct Instance {
    void* object = nullptr;
    const Type* type = nullptr;

    /// The object as a `target`. Throws if it is none.
    void* CastTo(const Type& target) const;
};

/// `object` under its run-time type where that is known (registered, or used with `TypeOf`), else under `T`.
template <class T>
Instance InstanceOf(const T& object) {
    if constexpr (std::is_polymorphic_v<T>) {
        if (const Type* actual = Detail::FindType(typeid(object)))
            return {const_cast<void*>(dynamic_cast<const void*>(&object)), actual};
    }
    return {const_cast<T*>(&object), &TypeOf<T>()};
}

/// An owned object of any type, or nothing. Copies share the object.
class Value {
public:
    Value() = default;
    Value(std::shared_ptr<void> object, const Type& type) : object_(std::move(object)), type_(&type) {}

    template <class T>
    static Value Of(T value) {
        return {std::make_shared<T>(std::move(value)), TypeOf<T>()};
    }

    explicit operator bool() const { return object_ != nullptr; }
    Instance Get() const { return {object_.get(), type_}; }

    /// A part of the object, which keeps the whole alive.
    std::shared_ptr<void> Share(void* part) const { return {object_, part}; }

    /// Throws if the object is no `T`.
    template <class T>
    T& As() const {
        return *static_cast<T*>(Get().CastTo(TypeOf<T>()));
    }

    template <class T>
    std::shared_ptr<T> Share() const {
        return {object_, &As<T>()};
    }

private:
    std::shared_ptr<void> object_;
    const Type* type_ = nullptr;
};

} // namespace Engine
