/*
 * Simulates bursts of particles in world space and draws them as sprites that face the screen.
 * `Play` rolls a particle's properties once, `OnFrame` moves and ages the living ones and removes
 * those whose time is up, and `DrawAll` has the running systems project theirs through the camera.
 * Size and colour over life are worked out while drawing and are not stored in the particle.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawImage.h"
#include "engine/graphics/Running.h"

namespace Engine {
namespace {

float Within(Vector2 range) {
    return Random::Range(range.x, range.y);
}

/// Evenly over the cap of a sphere around the y axis.
Vector3 RandomCourse(float spreadDegrees) {
    // Equal steps in height cut equal areas from a sphere, so an even height gives an even spread;
    // an even angle would crowd the pole. 180 degrees covers the whole sphere, 90 the upper half,
    // and 0 gives straight up.
    const float up = Random::Range(std::cos(spreadDegrees * RadiansPerDegree), 1.0F);
    // Rounding may push the difference just below zero, where the root would be NaN.
    const float out = std::sqrt(Clamp01(1 - up * up));
    const float bearing = Random::Range(0.0F, 2 * Pi);
    return {out * std::cos(bearing), up, out * std::sin(bearing)};
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Component>()
        .Field("sprite", &ParticleSystem::sprite_)
        .Field("duration", &ParticleSystem::duration_)
        .Field("count", &ParticleSystem::count_)
        .Field("spread", &ParticleSystem::spread_)
        .Field("speed", &ParticleSystem::speed_)
        .Field("size", &ParticleSystem::size_)
        .Field("spin", &ParticleSystem::spin_)
        .Field("colors", &ParticleSystem::colors_)
        .Field("gravity", &ParticleSystem::gravity_)
        .Field("drag", &ParticleSystem::drag_)
        .Field("sizeOverLife", &ParticleSystem::sizeOverLife_)
        .Field("colorOverLife", &ParticleSystem::colorOverLife_);
}

void ParticleSystem::Play() {
    // Without a duration the lifetime would be 0, by which `Draw` divides.
    if (!IsRunning() || duration_ <= 0)
        return;
    const int colorCount = static_cast<int>(colors_.size());
    for (int i = 0; i < count_; ++i) {
        // Position and course are fixed in world space here, so moving the object later does not
        // carry the particles along.
        particles_.push_back({
            .position = Owner().Position(),
            .velocity = Owner().Rotation() * RandomCourse(spread_) * Within(speed_),
            .color = colors_.empty() ? Color() : colors_[static_cast<std::size_t>(Random::Range(0, colorCount))],
            .size = Within(size_),
            .angle = Within({0, 360}),
            .spin = Within(spin_),
            .lifetime = duration_ * Within({0.6F, 1}),
        });
    }
}

void ParticleSystem::OnEnable() {
    Running<ParticleSystem>::Add(*this);
}

void ParticleSystem::OnDisable() {
    Running<ParticleSystem>::Remove(*this);
    // Otherwise the old particles would hang where they were and fly on once the component is
    // enabled again.
    particles_.clear();
}

void ParticleSystem::OnFrame() {
    const float seconds = Time::Delta();
    // An exponential makes drag independent of the frame rate: at a drag of 1, two frames of half
    // a second keep 0.61 × 0.61 = 0.37, as one full second does.
    const float kept = std::exp(-drag_ * seconds);
    for (Particle& particle : particles_) {
        // Velocity is updated first, and the position then moves by the new value.
        particle.velocity = particle.velocity * kept + gravity_ * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // Comes after ageing, so what is left to draw has a life from 0 to just below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::DrawAll(DrawList& list, const Camera& camera) {
    for (const Ref<ParticleSystem>& system : Running<ParticleSystem>::All())
        system->Draw(list, camera);
}

void ParticleSystem::Draw(DrawList& list, const Camera& camera) const {
    const float focalLength = camera.FocalLength();
    for (const Particle& particle : particles_) {
        const Vector3 point = camera.WorldToScreenPoint(particle.position);
        // Also keeps points behind the camera, or at its very place, from the division by
        // `point.z` below.
        if (point.z < Camera::NearDistance)
            continue;
        const float life = particle.age / particle.lifetime;
        // Apparent size shrinks with depth: 0.5 units at a focal length of 800 and a depth of 4
        // make 100 pixels.
        const float pixels = particle.size * sizeOverLife_.Evaluate(life) * focalLength / point.z;
        // The rectangle is centred on the origin, so the sprite spins about its middle.
        DrawSprite(list, sprite_.get(), {-pixels / 2, -pixels / 2, pixels, pixels},
                   Transform2D::From(point.XY(), particle.angle),
                   {.color = particle.color * colorOverLife_.Evaluate(life), .borderScale = 0});
    }
}

} // namespace Engine
