#pragma once

#include "QuenvarFramework.Core/Pools/BehaviourPool.h"
#include "engine/graphics/ParticleSystem.h"

namespace QuenvarFramework {

/// Plays a particle effect anywhere in the world, on pooled clones of `fx` under its own object. A clone is free again
/// once the effect's duration has passed in real time; the pool grows when all are busy.
class Effect : public Component {
public:
    static void Describe(TypeBuilder<Effect>& type);

    /// Needs the application's timer.
    void Play(Vector3 point);

private:
    void OnCreate() override { EnsurePool(); }
    void EnsurePool();
    Ref<ParticleSystem> MakeInstance();

    int capacity_ = 5;
    Ref<ParticleSystem> fx_;
    std::optional<BehaviourPool<ParticleSystem>> pool_;
};

} // namespace QuenvarFramework
