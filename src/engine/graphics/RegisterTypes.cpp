/*
 * Ties graphics classes to reflection: it pairs asset classes with file extensions and loaders,
 * and adds the graphics types to the registry under "Engine".
 */
#include "engine/graphics/RegisterTypes.h"

#include "engine/assets/AssetFile.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Sunlight.h"
#include "engine/graphics/Texture.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadSprite(std::string bytes, std::string_view) {
    return Sprite::Decode(bytes);
}

std::shared_ptr<Asset> LoadTexture(std::string bytes, std::string_view extension) {
    // An SVG goes through a sprite and is drawn at one pixel per unit: a 64 by 32 picture gives as
    // many pixels.
    return extension == ".svg" ? std::make_shared<Texture>(Sprite::Decode(bytes)->Rasterize(1))
                               : Texture::Decode(bytes);
}

} // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.Field("family", &Font::family);
}

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Declare(AssetFile{{".svg", ".png"}, LoadSprite});
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    // Both classes accept .png and .svg, so the extension alone does not decide which one a file
    // becomes.
    type.Declare(AssetFile{{".png", ".jpg", ".svg"}, LoadTexture});
}

void RegisterGraphicsTypes() {
    TypeRegistry::Add<Camera, Font, Material, MeshRenderer, Model, ParticleSystem, Sprite, Sunlight, Texture>("Engine");
}

} // namespace Engine
