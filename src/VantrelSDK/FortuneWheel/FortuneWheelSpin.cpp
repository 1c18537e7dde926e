/*
 * Carries one spin from the click to the prize. After the ads, StartSpin sets two things going
 * side by side: SpinRoutine, which moves angle_ frame by frame, and Enroll, which asks the server.
 * They meet in reward_: Enroll fills it, and the routine cruises until it is there.
 */
#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelReward.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"
#include "VantrelSDK/Lotteries/Lottery.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"

namespace VantrelSDK {
namespace {

constexpr const char* AdPlacement = "fortune_wheel";
constexpr float FullTurn = 360;

} // namespace

void FortuneWheelWindow::OnSpinClick() {
    const Ref<IAdsManager> ads = App<>::Core()->GetModule<IAdsManager>();
    if (!ads)
        return Log::Error("The fortune wheel needs the module IAdsManager");
    spinButton_->SetInteractable(false);
    ads->ShowRewardedWithLoadingWindow(AdPlacement).Done(Guard(this, [this, ads](bool rewarded) {
        // Goes on whatever becomes of this second ad; `rewarded` alone decides whether there is a
        // spin.
        ads->ShowInterstitial(AdPlacement).Always(Guard(this, [this, rewarded] {
            if (rewarded)
                StartSpin();
            else
                spinButton_->SetInteractable(true);
        }));
    }));
}

void FortuneWheelWindow::StartSpin() {
    // The window may have been closed and opened again during the ads, which frees the button.
    spinButton_->SetInteractable(false);
    spin_.Stop();
    // An old prize left here would let the new spin end its cruise before its own reply has come.
    reward_.reset();
    if (IsShown())
        spin_ = StartRoutine(SpinRoutine());
    // The number is taken when the lambda is made, not when the lottery is ready. The enrolment
    // goes out even for a hidden window.
    WhenLotteryReady(Guard(this, [this, spinNumber = ++spinCount_] { Enroll(spinNumber); }));
}

void FortuneWheelWindow::Enroll(int spinNumber) {
    Lottery::Instant().Enroll(LOTTERY_ID).Done(Guard(this, [this, spinNumber](const LotteryResult& result) {
        if (result.type != LotteryResultType::Success) {
            Hide();
            App<>::Core()->WindowsManager()->Show<PopUpWindow>("generic_error");
        } else if (spinNumber == spinCount_) { // The late prize of an abandoned spin must not stop the next one.
            reward_ = result.rewardAmount;
        }
    }));
}

Routine FortuneWheelWindow::SpinRoutine() {
    SetCloseButtonActive(false);
    co_await NextFrame();

    // With the same step in every frame, the slow-down retraces the spin-up and so covers a known angle.
    constexpr float Step = Time::FixedDelta;
    float speed = 0;
    float turned = 0;
    // Whichever limit comes first ends the spin-up. With the header's 25 and 720 it is the full
    // turn, at about sqrt(2 * 25 * 360) = 134 degrees per second.
    while (speed < maxSpinSpeed_ && turned < FullTurn) {
        speed += Step * spinAcceleration_;
        turned += speed * Step;
        angle_ += speed * Step;
        co_await NextFrame();
    }

    float cruiseSeconds = Random::Range(1.0F, 3.0F);
    while (!reward_ || cruiseSeconds > 0) {
        cruiseSeconds -= Time::Delta();
        angle_ += speed * Step;
        co_await NextFrame();
    }

    // Aiming overwrites angle_ with the resting position, and the slow-down then adds about one
    // turn. If the spin-up turned only 200 degrees, the missing 160 are added at once.
    const Ref<FortuneWheelReward> target = AimAtReward();
    // A spin-up that the speed limit cut short has a slow-down of less than a turn.
    angle_ += std::max(FullTurn - turned, 0.0F);
    while (speed > 0) {
        speed = std::max(speed - Step * spinAcceleration_, 0.0F);
        angle_ += speed * Step;
        co_await NextFrame();
    }

    if (target && reward_ != 0)
        target->SetVictorious();
    UpdateTexts();
    spinButton_->SetInteractable(true);
    SetCloseButtonActive(true);
    UpdateKeplets();
}

// Cancels the angle that Draw gave the segment: of 8, the third lies at 22 + 90 = 112 degrees, so
// the wheel gets -22.5 - 90 = -112.5.
Ref<FortuneWheelReward> FortuneWheelWindow::AimAtReward() {
    const float step = FullTurn / static_cast<float>(std::max(rewardsAmount_, 1));
    angle_ = -step / 2;
    for (const Ref<FortuneWheelReward>& segment : rewardSet_->GetActiveElements<FortuneWheelReward>()) {
        if (segment->Value() == reward_)
            return segment;
        angle_ -= step;
    }
    angle_ = 0;
    return nullptr;
}

} // namespace VantrelSDK
