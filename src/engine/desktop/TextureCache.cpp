/*
 * Keeps one OpenGL texture for each engine texture that has been bound, and brings it up to date
 * at the moment of binding. The first bind uploads the whole picture, later ones just the rows
 * edited since. Sweep drops the copies whose engine texture is gone.
 */
#include "engine/desktop/TextureCache.h"

namespace Engine {

void TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
    const auto [copy, isNew] = copies_.try_emplace(texture);
    glBindTexture(GL_TEXTURE_2D, copy->second.Id());

    const Bitmap& pixels = texture->Pixels();
    // Taken on the first bind as well: the full upload covers those rows, so they need not be sent
    // again.
    const Texture::Rows edited = texture->TakeEdits();
    if (isNew) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        texture->HasMipmaps() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.Row(0));
    } else if (edited.first < edited.last) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, edited.first, pixels.Width(), edited.last - edited.first, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.Row(edited.first));
    } else {
        // Nothing was uploaded, so the mipmaps still match.
        return;
    }
    if (texture->HasMipmaps())
        glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::Sweep() {
    std::erase_if(copies_, [](const auto& copy) { return copy.first.expired(); });
}

} // namespace Engine
