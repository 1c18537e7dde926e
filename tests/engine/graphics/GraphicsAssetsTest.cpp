/*
 * Loads one picture file both as a sprite and as a texture, loads a font from a JSON record, and
 * checks that a file which is no picture gives null and one logged error.
 */
#include "engine/assets/Resources.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using GraphicsAssetsTest = Support::EngineTest;

TEST_F(GraphicsAssetsTest, APictureLoadsAsASpriteOrATextureAndAFontAsARecord) {
    RegisterGraphicsTypes();
    WriteAsset("Coin.svg", "<svg width='8' height='4'></svg>");
    WriteAsset("Mono.json", R"({"$type": "Font", "family": "DejaVu Sans Mono"})");
    WriteAsset("Broken.png", "no picture");

    // A failed load is null, so this has to stop the test before the font is dereferenced.
    ASSERT_TRUE(Resources::Load<Sprite>("Coin") && Resources::Load<Texture>("Coin") && Resources::Load<Font>("Mono"));
    EXPECT_EQ(Resources::Load<Font>("Mono")->family, "DejaVu Sans Mono");
    EXPECT_FALSE(Resources::Load<Sprite>("Broken"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.png")));
}

} // namespace
} // namespace Engine
