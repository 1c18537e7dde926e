/*
 * Renders a small lit room into an offscreen window and compares single pixels with what the
 * geometry predicts. The fixture writes the assets and instantiates the room at launch; a test
 * then opens a window, adds balls, captures a picture and looks up world points in it through the
 * main camera. After a change to the scene the picture has to be captured again, because lookups
 * read the stored copy.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Math.h"
#include "engine/desktop/Renderer.h"
#include "engine/desktop/Window.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/Screen.h"
#include "support/engine/EngineTest.h"

namespace Engine {
namespace {

class MeshPassTest : public Support::EngineTest {
protected:
    MeshPassTest() { RegisterGraphicsTypes(); }

    /// A floor of 12 x 12 that is green in its far left quarter, seen from above and lit from the left.
    void OnLaunch() override {
        WriteAsset("Mat.svg", R"(<svg width="64" height="64"><path d="M0 0h64v64H0z" fill="#FFF"/>
                                                             <path d="M0 0h32v32H0z" fill="#0F0"/></svg>)");
        WriteAsset("Ball.json", R"({"components": {"MeshRenderer": {"material": {"gloss": 0},
            "model": {"parts": [{"shape": "Sphere", "color": "#FF0000", "size": [2, 2, 2]}]}}}})");
        WriteAsset("Room.json", R"({"children": [
            {"name": "Eye", "position": [0, 30, 0], "rotation": [90, 0, 0],
             "components": {"Camera": {"fieldOfView": 30, "background": "#0000FF"}}},
            {"name": "Sun", "components": {"Sunlight": {"direction": [1, -1, 0], "shadowColor": "#808080"}}},
            {"name": "Sparks", "components": {"ParticleSystem": {"size": [1, 1], "colors": ["#FF00FF"]}}},
            {"name": "Floor", "components": {"MeshRenderer": {"castsShadow": false, "material": {"texture": "Mat"},
             "model": {"parts": [{"size": [12, 1, 12], "position": [0, -0.5, 0]}]}}}}]})");
        room = Instantiate(Resources::Load<SceneObject>("Room"));
    }

    static Ref<SceneObject> AddBall(Vector3 position) {
        return Instantiate(Resources::Load<SceneObject>("Ball"), position, {});
    }

    Pixel At(Vector3 point) const {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        // Screen points have y up while row 0 is the top of the picture, so y = 0 lands in row
        // Height() - 1.
        return picture.Row(picture.Height() - 1 - Truncate(pixel.y))[Truncate(pixel.x)];
    }

    Ref<SceneObject> room;
    Bitmap picture;
};

TEST_F(MeshPassTest, MeshesAppearWhereTheCameraSaysUnderParticlesAndTheOverlay) {
    Window window({.width = 200, .height = 160, .offscreen = true});
    AddBall({3, 1, -3});
    AddBall({-3, -3, -3});
    const Ref<SceneObject> mirrored = AddBall({3, 0, 3});
    // A negative scale reverses the winding of the triangles. Were the wrong side culled, just the
    // lower half would be left, and the floor would hide it.
    mirrored->SetLocalScale({-1, 1, 1});
    room->GetComponentInChildren<ParticleSystem>()->Play();
    Slot<Screen>().drawing.Subscribe([](DrawList& list) { DrawSprite(list, nullptr, {100, 0, 8, 160}, {}); });
    picture = window.Capture();

    EXPECT_EQ(At({-8, 0, 0}), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At({-3, 0, 3}).r, 0) << "the texture's upper left";
    EXPECT_GT(At({-3, 0, -3}).b, 200) << "a ball under the floor";
    EXPECT_EQ(At({3, 2, -3}).g, 0);
    // The light travels towards +x and down, so the flank at x = 2.3 faces it and the one at 3.7
    // is merely grazed.
    EXPECT_GT(At({2.3F, 1.7F, -3}).r, At({3.7F, 1.7F, -3}).r + 60) << "the side towards the sun";
    EXPECT_EQ(At({3, 1, 3}).g, 0) << "a mirrored ball, of which only the near half is above the floor";
    // The overlay strip starts at x = 100, the middle of the window: -0.2 falls just left of it on
    // the particles, 0.2 on the strip that covers them.
    EXPECT_EQ(At({-0.2F, 0, 0}), (Pixel{255, 0, 255, 255}));
    EXPECT_EQ(At({0.2F, 0, 0}), (Pixel{255, 255, 255, 255}));

    mirrored->SetActive(false);
    picture = window.Capture();
    EXPECT_GT(At({3, 1, 3}).g, 200);
}

TEST_F(MeshPassTest, ShadowsFallSoftlyAlongTheLightOnWhatIsLowerAndNeverOnTheirCaster) {
    Window window({.width = 200, .height = 200, .offscreen = true});
    AddBall({-4, 4, -3});
    AddBall({-4, 4, 3});
    AddBall({-1.2F, 0.5F, 3});
    AddBall({1000, 2, 0});
    picture = window.Capture();

    const int lit = At({4, 0, -3}).r;
    // The light falls at 45 degrees, so the ball at (-4, 4, -3) throws its shadow around (0, 0,
    // -3). The shadow colour #808080 halves the light there.
    EXPECT_NEAR(At({0, 0, -3}).r, lit / 2.0, 15);
    // The ball has radius 1, so a hard shadow would end at z = -4; a point 0.25 beyond that must
    // still be slightly dark.
    EXPECT_NEAR(At({0, 0, -4.25F}).r, lit * 0.8, lit * 0.15);
    EXPECT_EQ(At({0, 0, -5}).r, lit);
    EXPECT_GT(At({-4, 5, -3}).r, 200);
    EXPECT_LT(At({-1.2F, 1.5F, 3}).r, 170);

    room->Find("Sun")->SetActive(false);
    picture = window.Capture();
    EXPECT_EQ(At({0, 0, -3}).r, At({4, 0, -3}).r);
}

TEST_F(MeshPassTest, SmoothEdgesReachTheWindowToo) {
    Window window({.width = 100, .height = 100, .offscreen = true});
    AddBall({0, 1, 0});
    const Bitmap smooth = window.Capture();

    Renderer renderer;
    for (const Renderer::Edges edges : {Renderer::Edges::Plain, Renderer::Edges::Smooth}) {
        renderer.Draw(Renderer::Target::Window, edges);
        picture = renderer.ReadPixels();
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
        // The plain picture has to differ, or the match with the smooth one would prove nothing.
        EXPECT_EQ(std::equal(smooth.Row(0), smooth.Row(100), picture.Row(0)), edges == Renderer::Edges::Smooth);
    }
}

} // namespace
} // namespace Engine
