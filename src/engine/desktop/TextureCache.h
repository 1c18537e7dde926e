#pragma once

#include "engine/desktop/Gl.h"
#include "engine/graphics/Texture.h"

#include <map>

namespace Engine {

/// The driver's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Binds the copy to the active unit, after uploading whatever is new.
    void Bind(const std::shared_ptr<Texture>& texture);

    /// Frees the copies of textures that no longer exist.
    void Sweep();

private:
    // A weak key cannot be mistaken for a later texture at the same address.
    std::map<std::weak_ptr<Texture>, Gl::Texture, std::owner_less<>> copies_;
};

} // namespace Engine
