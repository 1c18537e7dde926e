/*
 * Moves pooled objects between a free list and an active list, both of which own them. Taking pops
 * the free list, growing it first if it is empty. An object comes back when its own `ReturnToPool`
 * calls `Return`, and growth uses that same path.
 */
#include "QuenvarFramework.Core/Pools/OwningPool.h"

#include <algorithm>

namespace QuenvarFramework {

void OwningPool::Return(IPooled& pooledObject) {
    const auto found =
        std::find_if(active_.rbegin(), active_.rend(), [&](const auto& item) { return item.get() == &pooledObject; });
    // Also makes a second return harmless to the lists: the object is no longer active and is not
    // added twice.
    if (found == active_.rend())
        return;
    const std::shared_ptr<IPooled> item = *found;
    active_.erase(std::next(found).base());
    free_.push_back(item);
    OnReturned(item);
}

void OwningPool::WarmUp(int capacity) {
    for (int i = 0; i < capacity; ++i)
        Grow();
}

void OwningPool::ReturnAll() {
    // One object's hook may return others.
    for (std::size_t left = active_.size(); left > 0; left = std::min(left - 1, active_.size()))
        active_[left - 1]->ReturnToPool();
}

std::shared_ptr<IPooled> OwningPool::TakePooled() {
    if (free_.empty())
        Grow();
    if (free_.empty())
        throw Error(ErrorKind::InvalidOperation, "A new pooled object did not return to its pool");
    std::shared_ptr<IPooled> item = std::move(free_.back());
    free_.pop_back();
    item->TakeFromPool();
    active_.push_back(item);
    return item;
}

Ref<Object> OwningPool::TakeObject() {
    // The raw pointer outlives the temporary because `active_` holds the object too.
    return dynamic_cast<Object*>(TakePooled().get());
}

void OwningPool::Grow() {
    const std::shared_ptr<IPooled> item = factory_();
    if (!item)
        throw Error(ErrorKind::NullReference, "A pool's factory made nothing");
    // Must precede `ReturnToPool`, since `Return` accepts active objects only. `Init` comes in
    // between so that the object knows its pool.
    active_.push_back(item);
    item->Init(*this);
    item->ReturnToPool();
}

} // namespace QuenvarFramework
