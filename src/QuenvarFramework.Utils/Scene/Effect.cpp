/*
 * Play takes a clone from the pool, moves it to the point, starts it and has the timer hand it
 * back; the pool is filled on creation, or by Play if that comes first.
 */
#include "QuenvarFramework.Utils/Scene/Effect.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"

namespace QuenvarFramework {

void Effect::Describe(TypeBuilder<Effect>& type) {
    type.Namespace("QuenvarFramework.Utils")
        .Base<Component>()
        .Field("capacity", &Effect::capacity_)
        .Field("fx", &Effect::fx_);
}

void Effect::Play(Vector3 point) {
    EnsurePool();
    const Ref<ITimer> timer = App<>::Core()->Timer();
    const Ref<ParticleSystem> instance = pool_->Take();
    instance->Owner().SetPosition(point);
    instance->Play();
    // The callback holds its own Ref to the clone, since the local one is gone by the time the
    // duration has passed.
    timer->WaitForUnscaled(instance->Duration()).Done(Guard(this, [this, instance] { pool_->Return(instance); }));
}

void Effect::EnsurePool() {
    if (!pool_)
        pool_.emplace(Bind(this, &Effect::MakeInstance)).WarmUp(capacity_);
}

Ref<ParticleSystem> Effect::MakeInstance() {
    const Ref<ParticleSystem> instance = Instantiate(fx_);
    instance->Owner().SetParent(&Owner(), /*keepWorldPose=*/true);
    return instance;
}

} // namespace QuenvarFramework
