/*
 * Keeps the score and decides how a level ends. Each merge pays stars according to a multiplier
 * that grows with quick merges and lapses when the bonus bar runs out. Merging the last currency
 * pair wins, which saves progress and rewards at once and opens the window after a pause. A loss
 * can be followed by Continue, which puts the level back in play with fresh time.
 */
#include "Gameplay/GameManager.h"

#include "Gameplay/Timer.h"
#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "Services/FireBase.h"
#include "Services/SuperSoundSystem.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/base/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ExampleGame {

using VantrelSDK::Vantrel;

namespace {

constexpr int PairsPerInterstitial = 11;
constexpr int LossesPerInterstitial = 3;
constexpr int RateUsLevel = 4;
constexpr int GoldPerWin = 50;

void ShowInterstitial() {
    Vantrel::ShowInterstitial();
    FireBase::Instance()->InterestialAdRequest();
}

} // namespace

void GameManager::Pickuped(const std::string& objname) {
    // The multiplier is paid before it grows, so three merges in quick succession earn 1 + 2 + 3 =
    // 6 stars.
    const int earned = bonusmultiplayer++;
    stars += earned;
    bonustime = 1;
    SuperSoundSystem::Instance()->PlaySound_PairSuccess();
    // The stars appear one after another, 0.05 s apart. The score already includes them, while the
    // counter on screen follows as each one lands.
    for (int i = 1; i <= earned; ++i)
        StartRoutine(SpawnStar(static_cast<float>(i) / 20));

    ++totalparscount;
    if (++intercounter == PairsPerInterstitial) {
        intercounter = 0;
        ShowInterstitial();
    }

    if (objname.find(GlimcoinPrefab->Name()) != std::string::npos)
        --kepletsleft;
    KepletLeft->SetText(Format("{0} of {1}", CurrencyPairs - kepletsleft, CurrencyPairs));
    if (kepletsleft <= 0)
        LevelWin();
}

void GameManager::BonusLogic() {
    BonusMultText->SetText("x" + std::to_string(bonusmultiplayer));
    // The bar empties faster as the multiplier grows: at 2 it lasts 12 - 2 = 10 s, and from 8 on
    // it stays at 4 s. The multiplier falls back to 1 on the next frame after the bar has run out.
    if (bonustime > 0)
        bonustime -= Time::Delta() / static_cast<float>(std::max(4, 12 - bonusmultiplayer));
    else
        bonusmultiplayer = 1;
    BonusImage->SetFillAmount(bonustime);
}

Routine GameManager::SpawnStar(float delay) {
    co_await Seconds(delay);
    Instantiate(StarObj, StarObj->Parent())->SetActive(true);
    SuperSoundSystem::Instance()->PlaySound_StarSpawn();
}

void GameManager::DestroyStar() {
    StarsText->SetText(std::to_string(++visibleStars));
}

void GameManager::SetStars(int count) {
    stars = count;
    StarsText->SetText(std::to_string(stars));
}

void GameManager::LevelWin() {
    // A pair already being eaten can finish after the time is up. It must not turn a loss into a
    // win, nor may a win pay out twice.
    if (GameState != gameState::Playing)
        return;
    const Ref<PublicStates> player = PublicStates::Instance();
    const int levelNumber = player->Level();

    const std::string completedKey = Format("LevelAchivmentCompleted{0}", levelNumber);
    // The stored mark makes the achievement count a given level once, however often it is won.
    if (Slot<Preferences>().GetInt(completedKey) != 1) {
        Vantrel::IncrementAchievement("level_achievement", 1);
        Slot<Preferences>().SetInt(completedKey, 1);
    }
    if (levelNumber == RateUsLevel)
        Vantrel::ShowRateUsWindow();

    GameState = gameState::Win;
    FireBase::Instance()->WinLevel(levelNumber, totalparscount);
    // The old number was read into a local above, so the report and the mark refer to the level
    // just won. The addition saturates instead of overflowing.
    player->SetLevel(SaturatingAdd(levelNumber, 1));
    player->AddGold(GoldPerWin);
    player->AddStars(stars);

    SetStars(stars); // Those still in the air count too.
    SuperSoundSystem::Instance()->PlaySound_Win();
    WinPanel->SetActive(true);
    StartRoutine(win());
}

Routine GameManager::win() {
    co_await Seconds(2);
    GameScreen::Instance()->OpenWinWindow();
    PublicStates::Instance()->UpdatePrevLevelUI();
}

void GameManager::Lose() {
    int losses = SaturatingAdd(Slot<Preferences>().GetInt("DeadAdsCounter"), 1);
    // The count is stored between levels: the third loss shows the ad and starts it again from 0.
    if (losses >= LossesPerInterstitial) {
        ShowInterstitial();
        losses = 0;
    }
    FireBase::Instance()->LoseLevel(PublicStates::Instance()->Level(), totalparscount);
    SuperSoundSystem::Instance()->PlaySound_Lose();
    Slot<Preferences>().SetInt("DeadAdsCounter", losses);

    PublicStates::Instance()->AddHealth(-1, true);
    GameState = gameState::Lose;
    GameScreen::Instance()->OpenEndWindow(useDoubleChance);
}

void GameManager::Continue() {
    Owner().GetComponent<Timer>()->timeLeft = level->TimeInSeconds;
    // The state must be Playing before the check below, because LevelWin returns at once in any
    // other state.
    GameState = gameState::Playing;
    useDoubleChance = true;
    // The last currency pair may have merged just too late, with no other pair left whose merging would win.
    if (kepletsleft <= 0)
        LevelWin();
}

} // namespace ExampleGame
