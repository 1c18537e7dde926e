#pragma once

#include "QuenvarFramework.Core/Pools/OwningPool.h"

#include <iterator>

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

    /// The objects that are handed out, for a range-based `for` that reads the live list at each step. Reaching one
    /// that is no `T` throws.
    template <class T>
    class ActiveItems {
    public:
        explicit ActiveItems(const Pool& pool) : pool_(&pool) {}

        ActiveItems begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        bool operator==(std::default_sentinel_t) const { return index_ >= pool_->active_.size(); }
        void operator++() { ++index_; }

        std::shared_ptr<T> operator*() const {
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(pool_->active_.at(index_));
            if (!typed)
                throw Error(ErrorKind::InvalidCast, "The pooled object is of another type");
            return typed;
        }

    private:
        const Pool* pool_;
        std::size_t index_ = 0;
    };

    template <class T>
    ActiveItems<T> GetActiveItems() const {
        return ActiveItems<T>(*this);
    }

    /// The handler may take and return objects.
    void ForEachActiveItem(const Action<IPooled&>& handler);

private:
    explicit Pool(Factory factory) : OwningPool(std::move(factory)) {}
};

} // namespace QuenvarFramework
