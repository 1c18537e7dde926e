#pragma once

#include "engine/base/Ref.h"
#include "engine/reflection/Value.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The way into a list, a map, an optional or a pointer, for code that knows it only by its `Type`.
/// Each kind fills in the functions that it needs.
struct ContainerAccess {
    enum class Kind { List, Map, Optional, Shared, Weak };

    Kind kind;

    /// Null for a `Ref` to a class that nothing has described yet.
    const Type* (*element)();

    /// A list; an optional is one of at most one element.
    std::size_t (*count)(void* list) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    /// A map. `entry` adds the key if it is missing.
    std::vector<std::string> (*keys)(void* map) = nullptr;
    void* (*entry)(void* map, const std::string& key) = nullptr;

    /// What a `std::shared_ptr` and a `Ref` point to.
    Value (*share)(void* pointer) = nullptr;
    Object* (*object)(void* ref) = nullptr;

    /// Points a pointer at `target`, an element or null. An optional gets a default element, or none.
    void (*reset)(void* pointer, const std::shared_ptr<void>& target) = nullptr;
};

namespace Detail {

template <class T>
const Type* ElementType() {
    return &TypeOf<T>();
}

template <class T>
inline constexpr std::nullptr_t AccessTo = nullptr;

template <class T>
requires(!std::same_as<T, bool>) inline constexpr ContainerAccess AccessTo<std::vector<T>>{
    .kind = ContainerAccess::Kind::List,
    .element = &ElementType<T>,
    .count = [](void* list) { return static_cast<std::vector<T>*>(list)->size(); },
    .at = [](void* list, std::size_t index) -> void* { return static_cast<std::vector<T>*>(list)->data() + index; },
};

template <class Map>
requires std::same_as<typename Map::key_type, std::string> && requires {
    typename Map::mapped_type;
}
inline constexpr ContainerAccess AccessTo<Map>{
    .kind = ContainerAccess::Kind::Map,
    .element = &ElementType<typename Map::mapped_type>,
    .keys =
        [](void* map) {
            std::vector<std::string> keys;
            for (const auto& entry : *static_cast<Map*>(map))
                keys.push_back(entry.first);
            return keys;
        },
    .entry = [](void* map, const std::string& key) -> void* { return &(*static_cast<Map*>(map))[key]; },
};

template <class T>
inline constexpr ContainerAccess AccessTo<std::optional<T>>{
    .kind = ContainerAccess::Kind::Optional,
    .element = &ElementType<T>,
    .count = [](void* optional) -> std::size_t { return static_cast<std::optional<T>*>(optional)->has_value(); },
    .at = [](void* optional, std::size_t) -> void* { return &**static_cast<std::optional<T>*>(optional); },
    .reset =
        [](void* optional, const std::shared_ptr<void>& target) {
            auto& value = *static_cast<std::optional<T>*>(optional);
            target ? void(value.emplace()) : value.reset();
        },
};

template <class T>
inline constexpr ContainerAccess AccessTo<std::shared_ptr<T>>{
    .kind = ContainerAccess::Kind::Shared,
    .element = &ElementType<std::remove_const_t<T>>,
    .share = [](void* pointer) -> Value {
        const auto& shared = *static_cast<std::shared_ptr<T>*>(pointer);
        if (!shared)
            return {};
        const Instance target = InstanceOf(*shared);
        return {std::shared_ptr<void>(shared, target.object), *target.type};
    },
    .reset =
        [](void* pointer, const std::shared_ptr<void>& target) {
            *static_cast<std::shared_ptr<T>*>(pointer) = std::shared_ptr<T>(target, static_cast<T*>(target.get()));
        },
};

template <class T>
inline constexpr ContainerAccess AccessTo<Ref<T>>{
    .kind = ContainerAccess::Kind::Weak,
    // Not `TypeOf`, which would compile the target's description into everything that holds a `Ref` to it.
    .element = [] { return FindType(typeid(T)); },
    .object = [](void* ref) -> Object* {
        T* target = static_cast<Ref<T>*>(ref)->Get();
        return target ? const_cast<Object*>(&AsObject(*target)) : nullptr;
    },
    .reset = [](void* ref,
                const std::shared_ptr<void>& target) { *static_cast<Ref<T>*>(ref) = static_cast<T*>(target.get()); },
};

} // namespace Detail
} // namespace Engine
