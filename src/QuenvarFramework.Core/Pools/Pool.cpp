/*
 * Keeps a slot-held list of the pools it creates, and adds disposal and iteration to the shared
 * pool behaviour. The list owns its pools, so one lives on after its creator lets go, until all
 * are disposed.
 */
#include "QuenvarFramework.Core/Pools/Pool.h"

#include "engine/base/Slot.h"

namespace QuenvarFramework {

namespace {

struct PoolList {
    std::vector<std::shared_ptr<Pool>> pools;
};

} // namespace

std::shared_ptr<Pool> Pool::Create(Factory createInstanceHandler) {
    return Slot<PoolList>().pools.emplace_back(new Pool(std::move(createInstanceHandler)));
}

void Pool::DisposeAllPools() {
    // The count is read again at each step, so a pool created during disposal is disposed too.
    for (int i = 0; i < PoolsCount(); ++i)
        GetPool(i)->Dispose();
    if (auto* list = FindSlot<PoolList>())
        list->pools.clear();
}

int Pool::PoolsCount() {
    const auto* list = FindSlot<PoolList>();
    return list ? static_cast<int>(list->pools.size()) : 0;
}

std::shared_ptr<Pool> Pool::GetPool(int index) {
    if (index < 0 || index >= PoolsCount())
        throw Error(ErrorKind::OutOfRange, "There is no pool " + std::to_string(index));
    return Slot<PoolList>().pools[static_cast<std::size_t>(index)];
}

void Pool::WarmUp(int capacity) {
    // The lower bound of 0 keeps a negative capacity from becoming a huge size.
    active_.reserve(active_.size() + static_cast<std::size_t>(std::max(capacity, 0)));
    OwningPool::WarmUp(capacity);
}

void Pool::Dispose() {
    // The list is emptied first, so an object returned during disposal joins a fresh list and does
    // not disturb this loop.
    const auto idle = std::exchange(free_, {});
    for (auto item = idle.rbegin(); item != idle.rend(); ++item)
        (*item)->Dispose();
}

void Pool::ForEachActiveItem(const Action<IPooled&>& handler) {
    for (std::size_t i = 0; i < active_.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The copy keeps the object alive and stays valid if the handler makes `active_`
        // reallocate.
        const std::shared_ptr<IPooled> item = active_[i];
        handler(*item);
    }
}

} // namespace QuenvarFramework
