#pragma once

#include "QuenvarFramework.Core/Pools/IPool.h"

namespace QuenvarFramework {

/// What `Pool` and `SimplePool` share: a pool that makes its objects and holds them, free or handed out.
/// A new object enters it through its own `Init` and `ReturnToPool`.
class OwningPool : public Object, public IPool {
public:
    using Factory = Delegate<std::shared_ptr<IPooled>()>;

    OwningPool(const OwningPool&) = delete;

    /// Ignores an object that this pool has not handed out.
    void Return(IPooled& pooledObject) override;
    void WarmUp(int capacity) override;
    void ReturnAll() override;

protected:
    explicit OwningPool(Factory factory) : factory_(std::move(factory)) {}

    std::shared_ptr<IPooled> TakePooled();
    virtual void OnReturned(const std::shared_ptr<IPooled>&) {}

    std::vector<std::shared_ptr<IPooled>> free_;
    std::vector<std::shared_ptr<IPooled>> active_; ///< In the order of taking.

private:
    Ref<Object> TakeObject() override;
    void Grow();

    Factory factory_;
};

} // namespace QuenvarFramework
