#pragma once

#include "EngineNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

/// Fades a group of images and labels in and out in steps, and switches its object's button and pointer trigger with
/// them. The first image decides when a fade is over; without one nothing fades.
///
/// Every enabling adds 1 to each alpha, or takes 1 away, without bounds; so it suits an object that is enabled once.
class SmoothVisible final : public Component {
public:
    static void Describe(TypeBuilder<SmoothVisible>& type);

    /// A fade that begins stops one that goes the other way.
    void GoVisible(float delay) { StartRoutine(Fade(Direction::Showing, delay)); }
    void GoInvis(float delay) { StartRoutine(Fade(Direction::Hiding, delay)); }

private:
    enum class Direction { Idle, Showing, Hiding };

    void OnEnable() override;
    Routine Fade(Direction direction, float delay);
    void AddAlpha(float amount);
    void SetTappable(bool tappable);

    std::vector<Ref<Image>> images_;
    std::vector<Ref<Label>> labels_;
    bool visibleOnStart_ = true;
    Direction movingTo_ = Direction::Idle;
    float alphaStep_ = 0.25F;
};

} // namespace ExampleGame
