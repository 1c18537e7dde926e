/*
 * Trades watched ads for rewards. Each offer hands `ShowAd` a callback, and `waitingForAd_` lets
 * one ad through at a time; the flag is cleared before the callback runs, and an ad that ends in
 * an error counts as not watched. Continuing a lost level also takes the fail window away, and
 * brings it back when the ad was not watched.
 */
#include "Screens/GameScreen.h"

#include "Player/PublicStates.h"
#include "Services/SuperSoundSystem.h"
#include "VantrelSDK/Vantrel.h"

namespace ExampleGame {
namespace {

using VantrelSDK::Vantrel;

constexpr int GoldForAnAd = 200;
constexpr Color DoubledStarsColor{0, 1, 0};

void ReportReward() {
    Vantrel::IncrementQuest("grab_reward", 1);
}

} // namespace

void GameScreen::ShowAd(Action<bool> onEnd) {
    if (waitingForAd_)
        return;
    const auto ad = Vantrel::ShowRewardedAd("my_rewarded_placement", false);
    const Action<bool> end = Guard(this, [this, onEnd = std::move(onEnd)](bool watched) {
        waitingForAd_ = false;
        onEnd(watched);
    });
    // Set before the handlers are attached, since an ad that ends at once may call them right
    // there. Set afterwards, the flag would stay true and block every later offer.
    waitingForAd_ = true;
    ad.Done([end](bool watched) { end(watched); });
    ad.Catch([end](const ErrorPtr&) { end(false); });
}

void GameScreen::GetX2() {
    ShowAd(Guard(this, [this, level = IRunningLevel::Find()](bool watched) {
        if (!watched)
            return;
        ReportReward();
        if (level) {
            // Must come before the doubling: with 40 stars the player gets 40 more, and the level
            // then shows 80.
            PublicStates::Instance()->AddStars(level->Stars());
            level->SetStars(level->Stars() * 2);
            ShowWonStars(level->Stars(), DoubledStarsColor);
            SuperSoundSystem::Instance()->PlaySound_PairSuccess();
        }
        getX2Button_->SetActive(false);
    }));
}

// Where an ad ends at once, as in the editor, the second of two quick taps lands on the shop as it shrinks away.

void GameScreen::OfferLife() {
    if (Window(Lifes).IsHiding())
        return;
    ShowAd(Guard(this, [this](bool watched) {
        if (!watched)
            return;
        ReportReward();
        PublicStates::Instance()->AddHealth(1, true);
        HideWindow(Lifes);
    }));
}

void GameScreen::OfferGold() {
    if (Window(Gold).IsHiding())
        return;
    ShowAd(Guard(this, [this](bool watched) {
        if (!watched)
            return;
        ReportReward();
        PublicStates::Instance()->AddGold(GoldForAnAd);
        HideWindow(Gold);
    }));
}

void GameScreen::OfferContinue() {
    const Ref<IRunningLevel> level = IRunningLevel::Find();
    // The flag is tested here too, because `ShowAd` would return without a callback and nothing
    // would bring the hidden fail window back.
    if (!level || level->UseDoubleChance() || waitingForAd_)
        return;
    StartRoutine(HideFailWindow());
    ShowAd(Guard(this, [this, level](bool watched) {
        if (!watched) {
            StartRoutine(BringBackFailWindow(level));
        } else if (level) {
            PublicStates::Instance()->AddHealth(1, true);
            level->Continue();
        }
    }));
}

// A window drops requests while it moves. These two wait instead: the level must neither run on behind the fail window
// nor stay lost without it.

Routine GameScreen::HideFailWindow() {
    while (Window(Fail).IsAnimating())
        co_await NextFrame();
    // `Hide` starts from the full size, so hiding a closed window would make it flash up.
    if (IsOpened(Fail))
        HideWindow(Fail);
}

Routine GameScreen::BringBackFailWindow(Ref<IRunningLevel> level) {
    while (Window(Fail).IsAnimating())
        co_await NextFrame();
    // `Continue` has not run, so the chance is still unused and the button is offered again.
    if (level)
        OpenEndWindow(level->UseDoubleChance());
}

} // namespace ExampleGame
