/*
 * Tests the 3D side without drawing: meshes built from model parts, the camera's projection,
 * renderer bounds and colours, and the flight of particles. Models and objects are written as JSON
 * assets, loaded through Resources and, where a live object is needed, instantiated. Expected
 * values follow from the geometry, with tolerances that leave room for curves made of flat faces
 * and for scattered directions.
 */
#include "engine/assets/Resources.h"
#include "engine/base/Math.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/RegisterTypes.h"
#include "engine/graphics/Screen.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

/// A hole or a triangle that faces inwards spoils it, the more so the farther `from` is.
float VolumeOf(const Mesh& mesh, Vector3 from) {
    const auto corner = [&](std::size_t i) { return mesh.vertices.at(mesh.indices[i]).position - from; };
    float volume = 0;
    // Sums the signed volumes of the tetrahedra between the given point and each triangle. In a
    // closed mesh the parts outside cancel, so the result does not depend on the point.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

class Scenery : public Support::EngineTest {
protected:
    Scenery() { RegisterGraphicsTypes(); }

    Ref<SceneObject> Load(const std::string& json) {
        WriteAsset("Thing.json", json);
        return Resources::Load<SceneObject>("Thing");
    }

    std::shared_ptr<Model> ModelOf(const std::string& part) {
        const std::string name = "Model" + std::to_string(++models_);
        WriteAsset(name + ".json", R"({"$type": "Model", "parts": [{)" + part + "}]}");
        return Resources::Load<Model>(name);
    }

private:
    int models_ = 0;
};

TEST_F(Scenery, EveryShapeIsClosedFacesOutwardsAndHasItsVolume) {
    // The rounded box is a core of 8, six slabs of 4, twelve quarter cylinders making 6 Pi and
    // eight corners making one ball of radius 1. A rounding of 9 is limited to half the side, 2,
    // which leaves a ball of 32 Pi / 3. The last part is a unit box, three copies mirrored: 3 * 2
    // = 6.
    const std::pair<const char*, float> cases[] = {
        {R"("size": [1, 2, 3])", 6},
        {R"("size": [4, 4, 4], "rounding": 1)", 8 + 24 + 6 * Pi + 4 * Pi / 3},
        {R"("size": [4, 4, 4], "rounding": 9)", 32 * Pi / 3},
        {R"("shape": "Sphere", "size": [4, 6, 8])", 32 * Pi},
        {R"("shape": "Sphere", "size": [4, 4, 4], "arc": 90)", 8 * Pi / 3},
        {R"("shape": "Cylinder", "size": [4, 3, 4])", 12 * Pi},
        {R"("shape": "Cylinder", "size": [4, 3, 8], "arc": 135)", 9 * Pi},
        {R"("shape": "Cylinder", "size": [2, 1, 2], "sides": 4)", 2},
        {R"("shape": "Cone", "size": [4, 3, 4])", 4 * Pi},
        {R"("shape": "Capsule", "size": [4, 6, 4])", 8 * Pi + 32 * Pi / 3},
        {R"("shape": "Torus", "size": [12, 4, 12], "arc": 180)", 16 * Pi * Pi},
        {R"("shape": "Lathe", "points": [[0, 0], [2, 0], [2, 1], [0, 4]])", 8 * Pi},
        {R"("shape": "Prism", "points": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]])", 3},
        {R"("shape": "Prism", "points": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "rounding": 0.05)", 3},
        {R"("position": [3, 0, 1], "rotation": [10, 20, 30], "copies": 3, "mirror": true)", 6},
    };
    for (const auto& [part, volume] : cases) {
        const std::shared_ptr<Model> model = ModelOf(part);
        ASSERT_TRUE(model) << part;
        EXPECT_NEAR(VolumeOf(*model->GetMesh(), {}), volume, volume * 0.04F) << part;
        EXPECT_NEAR(VolumeOf(*model->GetMesh(), {7, 11, 13}), VolumeOf(*model->GetMesh(), {}), volume * 0.001F) << part;
    }
}

TEST_F(Scenery, APartThatIsNoSolidIsRefused) {
    // The lathe with two points has both on the axis, so it encloses nothing.
    for (const char* part : {R"("size": [1, 0, 1])", R"("rounding": -1)", R"("shape": "Torus", "arc": 0)",
                             R"("shape": "Lathe", "points": [[1, 1]])", R"("shape": "Prism")",
                             R"("shape": "Lathe", "points": [[0, 0], [0, 1]])"}) {
        EXPECT_FALSE(ModelOf(part)) << part;
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::ContainsRegex("a (part|lathe) (needs|has)")));
    }
}

TEST_F(Scenery, ACameraKeepsItsReferenceViewInAnyWindowAndItsRaysLeadBack) {
    const Ref<SceneObject> original =
        Load(R"({"position": [0, 16, 0], "rotation": [90, 0, 0], "components": {"Camera": {"fieldOfView": 90}}})");
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> camera = Instantiate(original)->GetComponent<Camera>();
    Instantiate(original)->SetActive(false);
    ASSERT_EQ(Camera::Main(), camera);

    // The ground that a 9:16 window shows ends at this corner.
    const Vector3 corner{9, 0, 16};
    // From a height of 16 with 90 degrees, the view reaches 16 up and 9 across at 9:16. A wider
    // window keeps the height, 30 pixels a unit: 1000 + 9 * 30 = 1270. A narrower one keeps the
    // width, 15 a unit: 500 + 16 * 15 = 740.
    const std::pair<Vector2, Vector3> cases[] = {
        {{540, 960}, {540, 960, 16}}, {{2000, 960}, {1270, 960, 16}}, {{270, 1000}, {270, 740, 16}}};
    for (const auto& [screen, point] : cases) {
        Slot<Screen>().SetSize(screen);
        EXPECT_LT(Distance(camera->WorldToScreenPoint(corner), point), 0.01);
        const Ray ray = camera->ScreenPointToRay(point.XY());
        EXPECT_LT(Distance(ray.At(Distance(ray.origin, corner)), corner), 0.001);
    }
    // The camera is at 16 and looks down, so a point at 20 is behind it and has negative depth.
    EXPECT_LT(camera->WorldToScreenPoint({0, 20, 0}).z, 0);
}

TEST_F(Scenery, ARendererHasBoundsInTheWorldAndAColourOfItsOwn) {
    WriteAsset("Matt.json", R"({"$type": "Material", "gloss": 0})");
    const Ref<SceneObject> original = Load(R"({"position": [10, 0, 0], "rotation": [0, 0, 90], "scale": [2, 1, 1],
        "components": {"MeshRenderer": {"material": "Matt", "model": {"parts": [{"position": [1, 0, 0]}]}}}})");
    const Ref<MeshRenderer> red = Instantiate(original)->GetComponent<MeshRenderer>();
    red->SetColor({1, 0, 0});

    // The part spans x from 0.5 to 1.5, which the scale doubles to 1 to 3, and the quarter turn
    // stands that upright, so it becomes the height.
    EXPECT_LT(Distance(red->WorldBounds().min, {9.5F, 1, -0.5F}), 0.001);
    EXPECT_LT(Distance(red->WorldBounds().max, {10.5F, 3, 0.5F}), 0.001);
    EXPECT_EQ(red->GetMaterial().color, (Color{1, 0, 0}));
    EXPECT_EQ(red->GetMaterial().gloss, 0);
    EXPECT_EQ(Instantiate(original)->GetComponent<MeshRenderer>()->GetMaterial().color, Color());
}

TEST_F(Scenery, ParticlesFlyOnWhereTheyWereThrownAndAreGoneAfterTheDuration) {
    const Ref<SceneObject> object = Instantiate(Load(R"({"rotation": [0, 0, -90], "components":
        {"ParticleSystem": {"count": 30, "duration": 2, "spread": 10, "speed": [4, 4], "gravity": [0, -4, 0]}}})"));
    const Ref<ParticleSystem> system = object->GetComponent<ParticleSystem>();
    system->Play();
    object->SetPosition({100, 0, 0});
    StepFor(1);

    ASSERT_EQ(system->Particles().size(), 30);
    // The object's up points to +x: after one second x = 4 * 1 and y = -4 / 2 = -2. Moving the
    // object to 100 does not carry the particles along.
    for (const ParticleSystem::Particle& particle : system->Particles())
        EXPECT_LT(Distance(particle.position, {4, -2, 0}), 0.8);
    StepFor(1.05);
    EXPECT_TRUE(system->Particles().empty());
}

} // namespace
} // namespace Engine
