#pragma once

#include "engine/base/Asset.h"

#include <string_view>
#include <vector>

namespace Engine {

/// A declaration: assets of this type are files of their own format, not JSON records.
struct AssetFile {
    /// With the dot, in the order in which they are tried.
    std::vector<std::string> extensions;

    /// Throws if the bytes are unusable.
    std::shared_ptr<Asset> (*load)(std::string bytes, std::string_view extension);
};

} // namespace Engine
