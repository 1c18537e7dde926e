#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// A host's save record that can be kept on the backend. Its description says that it implements this interface.
class ICloudSave {
public:
    static void Describe(TypeBuilder<ICloudSave>& type);

    virtual ~ICloudSave() = default;

    /// The names and values to show to the player.
    virtual std::vector<std::pair<std::string, std::string>> GetValuesDescription() const = 0;

    virtual std::int64_t SaveTimestamp() const = 0;
};

} // namespace QuenvarFramework
