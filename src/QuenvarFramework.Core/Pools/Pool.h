#pragma once

#include "QuenvarFramework.Core/Pools/OwningPool.h"

#include <ranges>

namespace QuenvarFramework {

/// A pool of any pooled objects. All such pools are listed, and are disposed together when the application unloads.
class Pool final : public OwningPool {
public:
    static std::shared_ptr<Pool> Create(Factory createInstanceHandler);

    /// Disposes the listed pools in the order of their creation, and forgets them.
    static void DisposeAllPools();
    static int PoolsCount();

    /// Throws if there is no such pool.
    static std::shared_ptr<Pool> GetPool(int index);

    using IPool::Take;
    std::shared_ptr<IPooled> Take() { return TakePooled(); }

    void WarmUp(int capacity) override;

    /// Disposes and drops the free objects. Those handed out stay so, and the pool stays usable.
    void Dispose();

    /// A view of the objects that are handed out, which reads the live list at each step. Reaching one that is no `T`
    /// throws.
    template <class T>
    auto GetActiveItems() const {
        const auto inList = [this](std::size_t index) { return index < active_.size(); };
        const auto item = [this](std::size_t index) {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(active_.at(index));
            if (!typed)
                throw Error(ErrorKind::InvalidCast, "The pooled object is of another type");
            return typed;
        };
        return std::views::iota(std::size_t{0}) | std::views::take_while(inList) | std::views::transform(item);
    }

    /// The handler may take and return objects.
    void ForEachActiveItem(const Action<IPooled&>& handler);

private:
    explicit Pool(Factory factory) : OwningPool(std::move(factory)) {}
};

} // namespace QuenvarFramework
