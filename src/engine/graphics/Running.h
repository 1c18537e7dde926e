#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Slot.h"

#include <span>

namespace Engine {

/// The components of one class that are running, in the order in which they began to. They report from their enable and
/// disable hooks, so that drawing never has to search the scene.
template <class T>
class Running {
public:
    static void Add(T& component) { Slot<Running>().components_.emplace_back(&component); }
    static void Remove(T& component) { std::erase(Slot<Running>().components_, Ref<T>(&component)); }

    /// For a walk that runs no hooks.
    static std::span<const Ref<T>> All() { return Slot<Running>().components_; }

    static Ref<T> Latest() { return All().empty() ? nullptr : All().back(); }

private:
    std::vector<Ref<T>> components_;
};

} // namespace Engine
