/*
 * Gives LinkTo a named class for each of four asset types; they add no members, but are distinct
 * types rather than aliases.
 */
#pragma once

#include "QuenvarFramework.Core/Links/LinkTo.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace QuenvarFramework {

class AudioClipLink : public LinkTo<AudioClip> {};
class MaterialLink : public LinkTo<Material> {};
class SpriteLink : public LinkTo<Sprite> {};
class Texture2DLink : public LinkTo<Texture> {};

} // namespace QuenvarFramework
