#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Curve.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Camera;
class DrawList;

/// Throws a burst of sprites from its object's position. They fly through the world, whatever the object does later,
/// and are drawn facing the camera: over the meshes and under the user interface.
class ParticleSystem final : public Component {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Adds a burst to the particles that still fly. Does nothing while the component is not running.
    void Play();

    /// The seconds that a burst lasts. Its particles live from 60 to 100 per cent of that, in scaled time.
    float Duration() const { return duration_; }

    const std::vector<Particle>& Particles() const { return particles_; }

    /// Adds the particles of all running systems to the list.
    static void DrawAll(DrawList& list, const Camera& camera);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Draw(DrawList& list, const Camera& camera) const;

    std::shared_ptr<Sprite> sprite_;
    float duration_ = 1;
    int count_ = 20;
    float spread_ = 180;  ///< The most degrees between a particle's course and the object's y axis.
    Vector2 speed_{2, 4}; ///< This and the next two are ranges, from which each particle draws.
    Vector2 size_{0.2F, 0.4F};
    Vector2 spin_{-180, 180};
    std::vector<Color> colors_; ///< Each particle takes one.
    Vector3 gravity_;
    float drag_ = 0; ///< The rate, per second, at which speed is lost.
    Curve sizeOverLife_{{{0, 1}}};
    Gradient colorOverLife_;

    std::vector<Particle> particles_;
};

} // namespace Engine
