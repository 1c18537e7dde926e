#pragma once

#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

/// The default `ISerializator`: each record is its compact JSON text in the engine's preferences.
class JsonSerializator final : public Module, public ISerializator {
public:
    static void Describe(TypeBuilder<JsonSerializator>& type);

    using ISerializator::Delete;
    using ISerializator::Deserialize;
    using ISerializator::Exists;
    using ISerializator::Serialize;

    Value Deserialize(const Type& type) override;
    void Overwrite(Instance record) override;
    void Serialize(Instance data, const Type& type, bool overwrite) override;
    bool Exists(const Type& type) override;
    void Delete(const Type& type) override;
};

} // namespace QuenvarFramework
