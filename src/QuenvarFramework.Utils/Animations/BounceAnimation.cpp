/*
 * Scales the object every frame by a coroutine, between the scale read at creation and that scale
 * times `scaleDownPercent_`. `Click` starts the shrinking half and `Release` the growing half,
 * with `clicked_` tying each release to a press.
 */
#include "QuenvarFramework.Utils/Animations/BounceAnimation.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ICoroutineManager.h"
#include "QuenvarFramework.Core/Contracts/ISoundManager.h"
#include "engine/base/Time.h"

namespace QuenvarFramework {

void BounceAnimation::Describe(TypeBuilder<BounceAnimation>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("animationDuration", &BounceAnimation::animationDuration_)
        .Field("scaleDownPercent", &BounceAnimation::scaleDownPercent_)
        .Field("clickSound", &BounceAnimation::clickSound_);
}

void BounceAnimation::Click() {
    Begin(true);
    if (const Ref<IApp> app = App<>::Core(); app && clickSound_.HasValue() && app->GetCachedModule(soundManager_))
        soundManager_->PlayOnce(clickSound_.Value(), SoundType::SFX, 1);
    clicked_ = true;
}

void BounceAnimation::Release() {
    // Clearing the flag as it is read keeps a second release, such as the pointer leaving after it
    // went up, from starting another growth.
    if (std::exchange(clicked_, false))
        Begin(false);
}

void BounceAnimation::Begin(bool press) {
    // A host's button may be on screen before the application exists.
    if (const Ref<IApp> app = App<>::Core(); app && app->GetModule<ICoroutineManager>())
        app->Coroutine()->Begin(Bounce(this, press));
    else
        StartRoutine(Bounce(this, press));
}

Routine BounceAnimation::Bounce(Ref<BounceAnimation> self, bool press) {
    const Vector3 rest = self->startScale_;
    const Vector3 down = rest * self->scaleDownPercent_;
    // `self` is tested again after each wait, since the component may be gone by then.
    for (float t = 0; self && t < 1;) {
        self->Owner().SetLocalScale(rest + (down - rest) * (press ? t : 1 - t));
        t += Time::UnscaledDelta() / self->animationDuration_;
        co_await NextFrame();
    }
    // The loop never draws t = 1. At 0.06 s a frame and a duration of 0.15 s it draws 0, 0.4 and
    // 0.8, so growth would stop at 0.98 of the resting scale without this last step.
    if (self && !press)
        self->Owner().SetLocalScale(rest);
}

} // namespace QuenvarFramework
