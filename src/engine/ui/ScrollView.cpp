/*
 * Scrolls by writing the content's anchored y, which is where the offset is kept. A drag moves the
 * offset and feeds the velocity; once it ends, the frame update coasts on that velocity and draws
 * any overshoot back until both are zero. ScrollTo and the wheel clamp at once and cancel the
 * coasting.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

// Rates are per second, lengths in canvas units.
constexpr float Friction = 3;
constexpr float Spring = 14;
constexpr float RestingSpeed = 10;
constexpr float WheelStep = 140;
constexpr float PullResistance = 60;

} // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Base<UiElement>().Field("content", &ScrollView::content_).Field("viewport", &ScrollView::viewport_);
}

float ScrollView::MaxOffset() const {
    return std::max(0.0F, content_->Size().y - Viewport()->Size().y);
}

void ScrollView::ScrollTo(float offset) {
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.0F, MaxOffset()));
}

void ScrollView::SetOffset(float offset) {
    content_->SetAnchoredPosition({content_->AnchoredPosition().x, offset});
}

float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.0F, MaxOffset());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::OnFrame() {
    if (!content_ || dragging_)
        return;
    const float seconds = Time::UnscaledDelta();
    const float overshoot = Overshoot();
    if (overshoot == 0 && velocity_ == 0)
        return;
    // Past an end the rate is 28 instead of 3, so a fling dies there quickly while the spring
    // pulls back.
    velocity_ *= std::exp(-(overshoot == 0 ? Friction : 2 * Spring) * seconds);
    if (std::abs(velocity_) < RestingSpeed)
        velocity_ = 0;
    // The clamp lands exactly on the end, so the overshoot becomes 0 and later frames return
    // early.
    if (velocity_ == 0 && std::abs(overshoot) < 0.5F)
        return ScrollTo(Offset());
    SetOffset(Offset() + velocity_ * seconds - overshoot * (1 - std::exp(-Spring * seconds)));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = Owner().WorldScale().y;
    if (!content_ || scale <= 0)
        return;
    dragging_ = true;
    float step = event.delta.y / scale;
    // Equal signs mean pulling further out: at an overshoot of 60, a step of 10 moves the content
    // by 5.
    if (const float overshoot = Overshoot(); overshoot * step > 0)
        step /= 1 + std::abs(overshoot) / PullResistance;
    SetOffset(Offset() + step);
    // Smooths the speed kept for coasting: at 60 frames a second, a new sample weighs one third.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0)
        velocity_ = Lerp(velocity_, step / seconds, 20 * seconds);
}

void ScrollView::OnWheel(float notches) {
    if (content_)
        ScrollTo(Offset() - notches * WheelStep);
}

} // namespace Engine
