/*
 * Opens the wheel's window on a click and shows the remaining cooldown on an optional label.
 * StartCooldown puts a placeholder there and starts Countdown, which waits for the lottery and
 * then rewrites the label until the cooldown is over.
 */
#include "VantrelSDK/FortuneWheel/ShowFortuneWheelButton.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"
#include "VantrelSDK/Lotteries/Lottery.h"
#include "engine/ui/Label.h"

namespace VantrelSDK {

void ShowFortuneWheelButton::Describe(TypeBuilder<ShowFortuneWheelButton>& type) {
    type.Namespace("VantrelSDK.FortuneWheel")
        .Base<Component>()
        .Field("cooldownText", &ShowFortuneWheelButton::cooldownText_);
}

void ShowFortuneWheelButton::OnPointerClick(const PointerEvent&) {
    if (const Ref<FortuneWheelWindow> window = App<>::Core()->WindowsManager()->Show<FortuneWheelWindow>())
        window->HidePromise().Done(Bind(this, &ShowFortuneWheelButton::StartCooldown));
}

void ShowFortuneWheelButton::StartCooldown() {
    // A button that was hidden behind the window starts counting when it is enabled again.
    if (!cooldownText_ || !Owner().IsActive())
        return;
    // A countdown that is still running would write to the same label as the new one.
    StopAllRoutines();
    cooldownText_->SetText("...");
    StartRoutine(Countdown());
}

Routine ShowFortuneWheelButton::Countdown() {
    do {
        co_await NextFrame();
    } while (!Lottery::Initialized());

    // Asks the handler anew in each round instead of counting by itself, so a state that arrives
    // meanwhile is shown too. Without a cooldown the label is cleared at once.
    while (Lottery::Instant().IsOnCooldown(FortuneWheelWindow::LOTTERY_ID)) {
        const Duration cooldown = Lottery::Instant().GetLotteryCooldown(FortuneWheelWindow::LOTTERY_ID);
        cooldownText_->SetText(UIExtentions::ToTimerString(cooldown));
        co_await RealSeconds(1);
    }
    cooldownText_->SetText("");
}

} // namespace VantrelSDK
