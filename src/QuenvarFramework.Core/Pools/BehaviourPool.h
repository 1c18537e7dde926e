#pragma once

#include "QuenvarFramework.Core/Pools/IPool.h"
#include "engine/scene/SceneObject.h"

namespace QuenvarFramework {

/// A pool of components, whose objects are switched on as they are taken. The scene owns them: one that it has
/// destroyed is forgotten.
template <std::derived_from<Component> P>
class BehaviourPool final : public Object, public IPool {
public:
    explicit BehaviourPool(Delegate<Ref<P>()> instanceHadnler) : factory_(std::move(instanceHadnler)) {}

    using IPool::Take;
    Ref<P> Take() {
        while (!free_.empty() && (!free_.back() || free_.back()->Owner().IsBeingDestroyed()))
            free_.pop_back();
        if (free_.empty())
            Grow();
        const Ref<P> item = free_.back();
        free_.pop_back();
        item->Owner().SetActive(true);
        active_.push_back(item);
        return item;
    }

    /// Does not switch the object off: that is up to it, or to its user.
    void Return(Ref<P> item) {
        std::erase_if(active_, [&](const Ref<P>& other) { return !other || other == item; });
        free_.push_back(std::move(item));
    }

    void Return(IPooled& pooledObject) override { Return(Ref<P>(&Cast<P>(pooledObject))); }

    /// Also forgets the objects that are handed out.
    void WarmUp(int capacity) override {
        active_.clear();
        active_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
        for (int i = 0; i < capacity; ++i)
            Grow();
    }

    /// Switches off and takes back every object that is handed out.
    void Reset() {
        for (const Ref<P>& item : std::exchange(active_, {})) {
            if (item)
                Shelve(item);
        }
    }

    /// Only for components that are `IPooled`.
    void ReturnAll() override {
        for (std::size_t left = active_.size(); left > 0; left = std::min(left - 1, active_.size())) {
            if (P* item = active_[left - 1].Get())
                Cast<IPooled>(*item).ReturnToPool();
        }
    }

private:
    template <class To, class From>
    static To& Cast(From& item) {
        if (To* cast = dynamic_cast<To*>(&item))
            return *cast;
        throw Error(ErrorKind::InvalidCast, "The pooled object is of another type");
    }

    Ref<Object> TakeObject() override { return Take(); }
    void Grow() { Shelve(factory_()); }

    void Shelve(const Ref<P>& item) {
        item->Owner().SetActive(false);
        // It may have returned itself as it was switched off.
        if (free_.empty() || free_.back() != item)
            free_.push_back(item);
    }

    Delegate<Ref<P>()> factory_;
    std::vector<Ref<P>> free_;
    std::vector<Ref<P>> active_;
};

} // namespace QuenvarFramework
