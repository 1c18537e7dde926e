#pragma once

#include "QuenvarFramework.Core/Pools/OwningPool.h"

namespace QuenvarFramework {

/// A pool of one kind of pooled object.
///
///     SimplePool<Row> rows([] { return std::make_shared<Row>(); });
///     const std::shared_ptr<Row> row = rows.Take();
///     row->ReturnToPool();
template <std::derived_from<IPooled> P>
class SimplePool final : public OwningPool {
public:
    explicit SimplePool(Delegate<std::shared_ptr<P>()> instanceHadnler) : OwningPool(std::move(instanceHadnler)) {}

    /// `Take<T>` throws if the object is no `T`.
    using IPool::Take;
    std::shared_ptr<P> Take() { return std::static_pointer_cast<P>(TakePooled()); }

    /// Also raised for each new object.
    Event<const std::shared_ptr<P>&>& OnItemReturnedToPool() { return returned_; }

private:
    void OnReturned(const std::shared_ptr<IPooled>& item) override {
        returned_.Raise(std::static_pointer_cast<P>(item));
    }
    void OnWrongType() const override { throw Error(ErrorKind::InvalidCast, "The pooled object is of another type"); }

    Event<const std::shared_ptr<P>&> returned_;
};

} // namespace QuenvarFramework
