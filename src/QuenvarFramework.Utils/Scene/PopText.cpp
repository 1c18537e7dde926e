/*
 * Plays one life of a floating text. Show places it and resets the clock, and each Process call
 * then derives colour, scale and height from the same fraction of the duration.
 */
#include "QuenvarFramework.Utils/Scene/PopText.h"

#include "engine/base/Math.h"

namespace QuenvarFramework {

void PopText::Describe(TypeBuilder<PopText>& type) {
    type.Namespace("QuenvarFramework.Utils")
        .Base<Component>()
        .Field("text", &PopText::text_)
        .Field("gradient", &PopText::gradient_)
        .Field("flyUpCurve", &PopText::flyUpCurve_)
        .Field("scaleCurve", &PopText::scaleCurve_)
        .Field("duration", &PopText::duration_)
        .Field("speed", &PopText::speed_);
}

void PopText::Show(std::string_view txt, Vector3 point, Quaternion rotation) {
    Owner().SetActive(true);
    text_->SetText(txt);
    Owner().SetPosition(point);
    Owner().SetRotation(rotation);
    time_ = 0;
    start_ = Owner().Position();
    ShowLook(0);
}

void PopText::Process(float deltaTime) {
    // Tested before the step is added, so the last step may overshoot: with a duration of 1, a
    // step of 0.1 from 0.95 draws life 1.05, and the next call returns.
    if (time_ > duration_)
        return;
    time_ += deltaTime;
    const float life = time_ / duration_;
    ShowLook(life);
    // Measured from start_, so steps do not add up: speed 50 and a curve value of 0.5 put it 25
    // above the start.
    Owner().SetPosition(start_ + Vector3{0, speed_ * Clamp01(flyUpCurve_.Evaluate(life)), 0});
}

void PopText::ShowLook(float life) {
    text_->SetColor(gradient_.Evaluate(life));
    Owner().SetLocalScale(Vector3::One() * scaleCurve_.Evaluate(life));
}

void PopText::ReturnToPool() {
    Owner().SetActive(false);
    if (pool_)
        pool_->Return(*this);
}

} // namespace QuenvarFramework
