#pragma once

#include "QuenvarFramework.Core/Pools/IPool.h"

namespace QuenvarFramework {

/// The usual base of a pooled object. It may outlive its pool, and then has nowhere to return to.
class BasePooled : public Object, public IPooled {
public:
    void Init(IPool& pool) final { pool_ = &pool; }

    void TakeFromPool() final {
        active_ = true;
        OnTakenFromPool();
    }

    void ReturnToPool() final {
        active_ = false;
        if (pool_)
            pool_->Return(*this);
        OnReturnedToPool();
    }

    int InitialPoolCapacity() const override { return 100; }
    bool Active() const final { return active_; }

protected:
    virtual void OnTakenFromPool() {}
    virtual void OnReturnedToPool() {}

private:
    bool active_ = false;
    Ref<IPool> pool_;
};

} // namespace QuenvarFramework
