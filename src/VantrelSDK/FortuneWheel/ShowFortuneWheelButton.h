#pragma once

#include "VantrelSDK/FrameworkNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Label;
}

namespace VantrelSDK {

/// Opens the fortune wheel when it is clicked, and counts the wheel's cooldown down on its label, if it has one.
class ShowFortuneWheelButton : public Component, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<ShowFortuneWheelButton>& type);

    /// Reads the cooldown anew. It runs by itself when the button is enabled, and when the window that it opened hides.
    void StartCooldown();

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override { StartCooldown(); }
    Routine Countdown();

    Ref<Label> cooldownText_;
};

} // namespace VantrelSDK
