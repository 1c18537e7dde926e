/*
 * Fills the wheel's window and keeps its labels up to date. Showing it leads to Draw as soon as
 * the lottery is ready; until then the loading state is visible. Draw builds the segments from the
 * lottery's configuration, and OnFrame turns the whole wheel to angle_, which the spin changes.
 * The cooldown texts are renewed through updatedCooldown_, the value they were last written with.
 */
#include "VantrelSDK/FortuneWheel/FortuneWheelWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/INotificationsManager.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Helpers/ExtentionMethods.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "VantrelSDK/FortuneWheel/FortuneWheelReward.h"
#include "VantrelSDK/Lotteries/Lottery.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace VantrelSDK {
namespace {

// In seconds. A cooldown of 60 schedules no reminder, one of 61 does.
constexpr std::int64_t LongestCooldownWithoutReminder = 60;

void TurnTo(SceneObject& object, float degrees) {
    object.SetLocalRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}));
}

} // namespace

void FortuneWheelWindow::Describe(TypeBuilder<FortuneWheelWindow>& type) {
    type.Namespace("VantrelSDK.FortuneWheel")
        .Base<Window>()
        .Field("loadingState", &FortuneWheelWindow::loadingState_)
        .Field("readyState", &FortuneWheelWindow::readyState_)
        .Field("rewardSet", &FortuneWheelWindow::rewardSet_)
        .Field("rewardsAmount", &FortuneWheelWindow::rewardsAmount_)
        .Field("maxSpinSpeed", &FortuneWheelWindow::maxSpinSpeed_)
        .Field("spinAcceleration", &FortuneWheelWindow::spinAcceleration_)
        .Field("kepletsText", &FortuneWheelWindow::kepletsText_)
        .Field("limitText", &FortuneWheelWindow::limitText_)
        .Field("cooldownText", &FortuneWheelWindow::cooldownText_)
        .Field("spinButton", &FortuneWheelWindow::spinButton_);
}

void FortuneWheelWindow::OnAppInitialized() {
    spinButton_->onClick.Subscribe(Bind(this, &FortuneWheelWindow::OnSpinClick));
    wallet_ = App<>::Core()->GetModule<IWalletManager>();
    Lottery::Init();
    App<>::Core()->Boot()->OnPaused().Subscribe(Bind(this, &FortuneWheelWindow::OnPause));
}

void FortuneWheelWindow::OnStartShowing() {
    if (!Lottery::Initialized()) {
        loadingState_->SetActive(true);
        readyState_->SetActive(false);
        Lottery::Init(); // The attempt at start-up may have found no connection.
    }
    WhenLotteryReady(Bind(this, &FortuneWheelWindow::Draw));
}

// Runs the action at once, within the call, if the lottery is ready. Being static, it does not
// watch over the window's lifetime, so callers wrap their action in Guard or Bind.
void FortuneWheelWindow::WhenLotteryReady(Action<> action) {
    if (Lottery::Initialized())
        action();
    else
        App<>::Core()->Timer()->WaitUntil(&Lottery::Initialized).Done(std::move(action));
}

void FortuneWheelWindow::Draw() {
    UpdateKeplets();
    loadingState_->SetActive(false);
    readyState_->SetActive(true);

    const std::vector<int> rewards = GetRewards();
    rewardSet_->SetUp<FortuneWheelReward>(rewards);
    spinButton_->SetInteractable(!rewards.empty());
    SetCloseButtonActive(true);

    // Whole degrees: 8 segments get a step of 45 and start at 22, then 67, 112 and so on up to
    // 337. The max keeps an amount of 0 from dividing by zero.
    const int step = 360 / std::max(rewardsAmount_, 1);
    int degrees = step / 2;
    for (const Ref<FortuneWheelReward>& segment : rewardSet_->GetActiveElements<FortuneWheelReward>()) {
        TurnTo(segment->Owner(), static_cast<float>(degrees));
        degrees += step;
    }
    UpdateTexts();
}

// Returns one value per segment, or nothing if the configuration cannot fill the wheel; Draw then
// leaves the spin button disabled.
std::vector<int> FortuneWheelWindow::GetRewards() const {
    const InstantLotteryConfig* config = Lottery::Instant().GetConfig(LOTTERY_ID);
    if (!config) {
        Log::Error("Lottery config not found! Make sure you have uploaded LotteryConfig to Playfab!");
        return {};
    }
    const int lowest = config->minConsolatoryPrize;
    const int highest = config->maxConsolatoryPrize;
    if (config->possibleRewards.empty() || (rewardsAmount_ > 1 && lowest > highest)) {
        Log::Error("The fortune wheel needs possibleRewards, and minConsolatoryPrize no higher than "
                   "maxConsolatoryPrize!");
        return {};
    }

    // The first possible reward appears once, and the consolation prizes fill the rest in a cycle.
    // With 8 segments and prizes from 1 to 3, that gives the reward and then 1, 2, 3, 1, 2, 3, 1,
    // before the shuffle. Values may therefore repeat, and AimAtReward takes the first match.
    std::vector<int> rewards{config->possibleRewards.front().amount};
    for (int prize = lowest; std::ssize(rewards) < rewardsAmount_; prize = prize < highest ? prize + 1 : lowest)
        rewards.push_back(prize);
    ExtentionMethods::Shuffle(rewards);
    return rewards;
}

void FortuneWheelWindow::UpdateTexts() {
    const InstantLotteryHandler& lotteries = Lottery::Instant();
    const bool onCooldown = lotteries.IsOnCooldown(LOTTERY_ID);
    // Kept for OnFrame, which compares the running cooldown with it. While it is unset, OnFrame
    // does not touch the lottery, which would throw before it is initialised.
    updatedCooldown_ = lotteries.GetLotteryCooldown(LOTTERY_ID);
    cooldownText_->Owner().SetActive(onCooldown);
    cooldownText_->SetText(UIExtentions::ToTimerString(*updatedCooldown_));
    spinButton_->Owner().SetActive(!onCooldown);

    const InstantLotteryConfig* config = lotteries.GetConfig(LOTTERY_ID);
    const int allowed = config ? config->maximumAttempts : 0;
    // Counts upwards: with 5 allowed and 3 left the label reads "2/5". A lottery that the server
    // has not listed has 0 left and so reads "5/5".
    const int used = config ? SaturatingSubtract(allowed, lotteries.GetLotteryAttemptsLeft(LOTTERY_ID)) : 0;
    limitText_->SetText(Format("{0}/{1}", used, allowed));
}

void FortuneWheelWindow::UpdateKeplets() {
    kepletsText_->SetText(std::to_string(wallet_->Credits().Value()));
}

void FortuneWheelWindow::OnFrame() {
    // Applied in each frame, so code that moves the wheel only has to change angle_.
    TurnTo(rewardSet_->Owner(), angle_);
    // A cooldown that has just begun is left to the end of the spin.
    if (updatedCooldown_ && Lottery::Instant().GetLotteryCooldown(LOTTERY_ID) < *updatedCooldown_)
        UpdateTexts();
}

void FortuneWheelWindow::OnPause() {
    // Lottery::Instant throws until the lottery is ready, and the application can be paused before
    // that.
    if (!Lottery::Initialized())
        return;
    const std::int64_t seconds = Lottery::Instant().GetLotteryCooldown(LOTTERY_ID).WholeSeconds();
    const Ref<INotificationsManager> notifications = App<>::Core()->GetModule<INotificationsManager>();
    if (notifications && seconds > LongestCooldownWithoutReminder)
        notifications->ScheduleDefault("fortune_wheel_notification", "fortune_wheel_notification_message", seconds, "");
}

} // namespace VantrelSDK
