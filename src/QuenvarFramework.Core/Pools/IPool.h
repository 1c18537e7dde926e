#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

namespace QuenvarFramework {

class IPool;

/// An object that a pool hands out again and again. Its class is an `Engine::Object`; most derive from `BasePooled`.
class IPooled {
public:
    virtual ~IPooled() = default;

    /// Tells the object which pool it belongs to.
    virtual void Init(IPool& pool) = 0;

    /// The pool calls this as it hands the object out.
    virtual void TakeFromPool() = 0;

    /// The object's user calls this, once, to give it back.
    virtual void ReturnToPool() = 0;

    /// How many objects of this kind a pool should hold at first.
    virtual int InitialPoolCapacity() const = 0;

    /// Whether the object is handed out.
    virtual bool Active() const = 0;

    /// Releases what the object holds.
    virtual void Dispose() = 0;
};

/// Keeps objects that are expensive to make. The one returned last is handed out first; an empty pool grows by one,
/// and no pool shrinks. For the main thread.
class IPool {
public:
    virtual ~IPool() = default;

    /// An object that is no `T` counts as handed out all the same.
    template <class T>
    Ref<T> Take() {
        const Ref<T> taken = TakeObject().template As<T>();
        if (!taken)
            OnWrongType();
        return taken;
    }

    virtual void Return(IPooled& pooledObject) = 0;

    /// Makes `capacity` objects in advance.
    virtual void WarmUp(int capacity) = 0;

    /// Has every object that is handed out return itself, the latest first.
    virtual void ReturnAll() = 0;

private:
    virtual Ref<Object> TakeObject() = 0;
    virtual void OnWrongType() const {}
};

} // namespace QuenvarFramework
