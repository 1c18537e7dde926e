#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace Support {

/// Plays the user: it finds what is on the screen and touches it through the real input path.
///
/// A target is an object's name, or several joined by slashes, of which each stands somewhere below the one before:
/// "ShopWindow/Buy". Of several visible matches the top-most counts. What cannot be done throws, which fails the test.
///
///     UiDriver ui{[this] { Step(); }};
///     ui.Tap("PopUpWindow/Okay");
class UiDriver {
public:
    using Target = Engine::Ref<Engine::SceneObject>;

    explicit UiDriver(Engine::Action<> stepFrame) : stepFrame_(std::move(stepFrame)) {}

    /// Empty unless something of the object or below it is drawn on the screen.
    Target Find(std::string_view target) const;
    bool IsVisible(std::string_view target) const { return static_cast<bool>(Find(target)); }

    /// Steps until the target is visible, or is not, for at most `seconds`.
    Target WaitFor(std::string_view target, double seconds = 10) const;
    void WaitUntilGone(std::string_view target, double seconds = 10) const;

    /// The text of the first visible label on or below the target.
    std::string TextOf(std::string_view target) const;

    /// Whether some visible label reads exactly so.
    bool Shows(std::string_view text) const;

    /// The middle of the target's rectangle, in pixels.
    static Engine::Vector2 CenterOf(const Target& target);

    /// Waits until the target is visible, at rest and not covered, then presses and releases it.
    void Tap(std::string_view target) const;
    void Tap(const Target& target) const;
    void TapAt(Engine::Vector2 point) const;

    /// In pixels. Without `release` the finger stays down.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 12, bool release = true) const;
    void Type(std::string_view text) const;
    void Press(Engine::Key key) const;
    void Back() const { Press(Engine::Key::Back); }

    /// The visible labels that show a raw key, or do not fit their rectangles or the screen.
    std::vector<std::string> TextFaults() const;

    /// Writes `<build>/screenshots/<name>.png`, and fails the test if there are `TextFaults`.
    void Screenshot(const std::string& name) const;

private:
    void Await(const Engine::Delegate<bool()>& condition, double seconds, const std::string& what) const;

    Engine::Action<> stepFrame_;
};

} // namespace Support
