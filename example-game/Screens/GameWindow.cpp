/*
 * Animates a window's scale in short timed steps. `Show` and `Hide` share `restrictAnim_`: the
 * first to start takes it and gives it back at its end, while `FastHide` pays no heed to it.
 */
#include "Screens/GameWindow.h"

#include "Effects/ScalingDelta.h"

namespace ExampleGame {
namespace {

constexpr float StepSeconds = 0.01F;
constexpr float VanishingScale = 0.1F;

} // namespace

GameWindow::GameWindow(bool opened, Ref<SceneObject> object, Vector2 startScale)
    : WindowClass(opened, std::move(object), startScale) {
    object_->SetActive(opened);
    object_->SetLocalScale(Vector3::From(startScale, 1));
}

Routine GameWindow::Show() {
    if (std::exchange(restrictAnim_, true))
        co_return;
    object_->SetActive(true);
    object_->SetLocalScale({});
    opened_ = true;
    do {
        co_await Seconds(StepSeconds);
        Grow(openingSpeed_);
    } while (object_->LocalScale().x < startScale_.x);
    restrictAnim_ = false;
}

Routine GameWindow::Hide() {
    if (std::exchange(restrictAnim_, true))
        co_return;
    // `Show` ends on the first step at or past the full size, so the exact size is set again
    // before shrinking.
    object_->SetLocalScale(Vector3::From(startScale_, 1));
    object_->SetActive(true);
    opened_ = false;
    do {
        co_await Seconds(StepSeconds);
        Grow(-hidingSpeed_);
    } while (object_->LocalScale().x > VanishingScale);
    restrictAnim_ = false;
    object_->SetActive(false);
}

void GameWindow::FastHide() {
    // A running `Show` is not stopped: it goes on scaling the inactive object and holds
    // `restrictAnim_` until it is done.
    object_->SetActive(false);
    opened_ = false;
}

void GameWindow::Grow(float speed) {
    object_->SetLocalScale(object_->LocalScale() + Vector3::One() * (speed * ScalingDelta()));
}

} // namespace ExampleGame
