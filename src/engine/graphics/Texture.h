#pragma once

#include "engine/base/Asset.h"
#include "engine/base/Vector.h"
#include "engine/graphics/Bitmap.h"

#include <memory>

namespace Engine {

template <class T>
class TypeBuilder;

/// A picture of a fixed size. Its pixels live in ordinary memory, so it needs no window; the renderer uploads them
/// when they are first drawn, and frees its copy once the texture is gone.
class Texture : public Asset {
public:
    /// How the texture is sampled when it is drawn smaller than it is.
    enum class Shrinking { Mipmaps, Never };

    explicit Texture(Bitmap pixels, Shrinking shrinking = Shrinking::Mipmaps);

    /// Reads a PNG or JPEG file that may come from anywhere. Null if it is corrupt, of another format or too large.
    /// SVG is for the application's own art only: a damaged one can crash the rasteriser, or keep it busy for minutes.
    static std::shared_ptr<Texture> Decode(std::string_view bytes);

    static void Describe(TypeBuilder<Texture>& type);

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    const Bitmap& Pixels() const { return pixels_; }
    bool HasMipmaps() const { return shrinking_ == Shrinking::Mipmaps; }

    /// Rows of pixels, from `first` up to but not including `last`.
    struct Rows {
        int first = 0;
        int last = 0;
    };

    /// The pixels, for changing those rows.
    Bitmap& Edit(Rows rows);

    /// The rows edited since the previous call. For the renderer.
    Rows TakeEdits();

private:
    Bitmap pixels_;
    Shrinking shrinking_;
    Rows edited_;
};

} // namespace Engine
