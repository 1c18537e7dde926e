#pragma once

#include "QuenvarFramework.Windows/Window.h"
#include "VantrelSDK/FrameworkNames.h"
#include "engine/base/DateTime.h"

#include <optional>

namespace Engine {
class Label;
}

namespace QuenvarFramework {
class ElementSet;
class IWalletManager;
} // namespace QuenvarFramework

namespace VantrelSDK {

class FortuneWheelReward;

/// The instant lottery "fortune_wheel" as a wheel of prizes. A spin costs a rewarded ad. The wheel cruises until the
/// server has paid, and then stops with that prize in its zero direction, where the template puts the pointer.
class FortuneWheelWindow : public Window {
public:
    static constexpr const char* LOTTERY_ID = "fortune_wheel";

    static void Describe(TypeBuilder<FortuneWheelWindow>& type);

private:
    void OnAppInitialized() override;
    void OnStartShowing() override;
    void OnHidden() override { spin_.Stop(); }
    void OnFrame() override;
    void OnPause();

    void Draw();
    std::vector<int> GetRewards() const;
    void UpdateTexts();
    void UpdateKeplets();
    static void WhenLotteryReady(Action<> action);

    // In FortuneWheelSpin.cpp.
    void OnSpinClick();
    void StartSpin();
    void Enroll(int spinNumber);
    Routine SpinRoutine();

    /// Turns the first segment that shows the prize to the pointer, and returns it. Without one, the pointer gets a
    /// border between two segments.
    Ref<FortuneWheelReward> AimAtReward();

    Ref<SceneObject> loadingState_;
    Ref<SceneObject> readyState_;
    Ref<ElementSet> rewardSet_; ///< Its object is the wheel that turns.
    int rewardsAmount_ = 8;
    float maxSpinSpeed_ = 720;
    float spinAcceleration_ = 25;
    Ref<Label> kepletsText_;
    Ref<Label> limitText_;
    Ref<Label> cooldownText_;
    Ref<Button> spinButton_;

    float angle_ = 0;
    std::optional<int> reward_;               ///< Of the running spin, once the server has told.
    std::optional<Duration> updatedCooldown_; ///< What the texts show.
    Ref<IWalletManager> wallet_;
    RoutineHandle spin_;
    int spinCount_ = 0;
};

} // namespace VantrelSDK
