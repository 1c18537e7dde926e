#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

/// Keeps small records between runs: one for each record type, under the type's short name.
/// A stored text that cannot be read logs an error and counts as no record.
///
///     store->Serialize(wallet, true);
///     if (const std::shared_ptr<Wallet> stored = store->Deserialize<Wallet>())
///         wallet = *stored;
class ISerializator : public virtual IModule {
public:
    static void Describe(TypeBuilder<ISerializator>& type);

    /// A new record; empty if there is none.
    virtual Value Deserialize(const Type& type) = 0;

    /// Overwrites the fields that the stored text names, all or nothing.
    virtual void Overwrite(Instance record) = 0;

    /// Stores `data` under the name of `type`, and saves to disk. Without `overwrite`, a stored record stays and an
    /// error is logged.
    virtual void Serialize(Instance data, const Type& type, bool overwrite) = 0;

    virtual bool Exists(const Type& type) = 0;

    /// Reaches the disk with the next save.
    virtual void Delete(const Type& type) = 0;

    template <class T>
    std::shared_ptr<T> Deserialize() {
        const Value record = Deserialize(TypeOf<T>());
        return record ? record.Share<T>() : nullptr;
    }

    /// Looks under the name of the record's run-time type, where the other forms take that of `T`.
    template <class T>
    requires(!std::is_const_v<T>) T& Deserialize(T& objectToOverwrite) {
        Overwrite(InstanceOf(objectToOverwrite));
        return objectToOverwrite;
    }

    template <class T>
    void Serialize(const T& data, bool overwrite) {
        Serialize(InstanceOf(data), TypeOf<T>(), overwrite);
    }

    template <class T>
    bool Exists() {
        return Exists(TypeOf<T>());
    }

    template <class T>
    void Delete() {
        Delete(TypeOf<T>());
    }
};

} // namespace QuenvarFramework
