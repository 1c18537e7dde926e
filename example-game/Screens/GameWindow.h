#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// The state of one pop-up window.
class WindowClass {
public:
    /// Turns true as a show begins, and false as a hide begins.
    bool Opened() const { return opened_; }
    bool IsAnimating() const { return restrictAnim_; }
    bool IsHiding() const { return restrictAnim_ && !opened_; }
    const Ref<SceneObject>& iObject() const { return object_; }

protected:
    WindowClass(bool opened, Ref<SceneObject> object, Vector2 startScale)
        : opened_(opened), object_(std::move(object)), startScale_(startScale) {}

    float openingSpeed_ = 3; ///< In scale units a second, as is the next.
    float hidingSpeed_ = 5;
    bool opened_;
    Ref<SceneObject> object_;
    Vector2 startScale_; ///< The fully shown size.
    bool restrictAnim_ = false;
};

/// A window that grows in and shrinks away. A show or hide that is asked for while another runs is dropped.
/// The window must outlive its routines.
class GameWindow final : public WindowClass {
public:
    GameWindow(bool opened, Ref<SceneObject> object, Vector2 startScale);

    Routine Show();
    Routine Hide();
    void FastHide();

private:
    void Grow(float speed);
};

} // namespace ExampleGame
