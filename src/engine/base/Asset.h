#pragma once

#include "engine/base/Object.h"

#include <string>

namespace Engine {

/// Something that can be loaded by resource path: a configuration record, a template, a sprite, a text.
/// Its holders share it through `std::shared_ptr`.
class Asset : public Object {
public:
    /// The resource path that it was loaded from; empty for one made in code or written inside another.
    const std::string& AssetPath() const { return path_; }

    /// The last segment of the path.
    std::string AssetName() const { return path_.substr(path_.rfind('/') + 1); }

    void SetAssetPath(std::string path) { path_ = std::move(path); }

private:
    std::string path_;
};

} // namespace Engine
