#pragma once

#include "engine/graphics/Bitmap.h"

struct SDL_Surface;

namespace Engine::Detail {

/// Copies what a decoder made, and frees it. Nothing for null.
std::optional<Bitmap> TakeSurface(SDL_Surface* decoded);

} // namespace Engine::Detail
