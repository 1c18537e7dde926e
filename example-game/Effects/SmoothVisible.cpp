/*
 * Fades images and labels by adding a small alpha step every 0.05 s. Both directions run through
 * one routine and share one field that names the current direction. A running fade compares that
 * field with its own direction before each step, so a newer fade in the other direction makes it
 * end.
 */
#include "Effects/SmoothVisible.h"

#include "engine/ui/Button.h"

namespace ExampleGame {

void SmoothVisible::Describe(TypeBuilder<SmoothVisible>& type) {
    type.Base<Component>()
        .Field("imgsparent", &SmoothVisible::images_)
        .Field("textparent", &SmoothVisible::labels_)
        .Field("VisibleOnStart", &SmoothVisible::visibleOnStart_)
        .Field("animationspeed", &SmoothVisible::alphaStep_)
        .Method("GoVisible", &SmoothVisible::GoVisible)
        .Method("GoInvis", &SmoothVisible::GoInvis);
}

void SmoothVisible::OnEnable() {
    AddAlpha(visibleOnStart_ ? 1 : -1);
    if (visibleOnStart_ && !(images_.empty() && labels_.empty()))
        SetTappable(true);
    // A fade whose loop is still waiting finds the direction changed at its next check and stops.
    movingTo_ = Direction::Idle;
}

Routine SmoothVisible::Fade(Direction direction, float delay) {
    co_await Seconds(delay);
    const bool showing = direction == Direction::Showing;
    SetTappable(showing);
    // This is set after the delay, so an earlier fade runs on until the new one really begins.
    movingTo_ = direction;
    if (images_.empty())
        co_return;
    while (movingTo_ == direction) {
        const float alpha = images_.front()->GetColor().a;
        // The margins of 0.01 absorb rounding. With the default step of 0.25, going from 0 to 1
        // takes four steps, or 0.2 s.
        if (showing ? alpha >= 0.99F : alpha <= 0.01F) {
            movingTo_ = Direction::Idle;
            co_return;
        }
        AddAlpha(showing ? alphaStep_ : -alphaStep_);
        co_await Seconds(0.05F);
    }
}

void SmoothVisible::AddAlpha(float amount) {
    const Color change{0, 0, 0, amount};
    for (const Ref<Image>& image : images_)
        image->SetColor(image->GetColor() + change);
    for (const Ref<Label>& label : labels_)
        label->SetColor(label->GetColor() + change);
}

void SmoothVisible::SetTappable(bool tappable) {
    if (const Ref<Button> button = Owner().GetComponent<Button>())
        button->SetEnabled(tappable);
    if (const Ref<PointerTrigger> trigger = Owner().GetComponent<PointerTrigger>())
        trigger->SetEnabled(tappable);
}

} // namespace ExampleGame
