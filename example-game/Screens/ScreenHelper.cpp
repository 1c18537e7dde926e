/*
 * Turns button presses into window changes, scene changes and purchases. Handlers read lives and
 * gold from the player's state, then act through the game screen or load a scene. Both singletons
 * are looked up at each call and used unchecked, so they must exist before a button can be
 * pressed.
 */
#include "Screens/ScreenHelper.h"

#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "Screens/SceneNames.h"
#include "Services/SuperSoundSystem.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/assets/Scenes.h"

namespace ExampleGame {
namespace {

using VantrelSDK::Vantrel;

// With exactly 50 gold the purchase goes through, leaving 0 gold and adding 2 boosters; with 49
// the gold shop opens instead.
constexpr int BoosterPackPrice = 50;
constexpr int BoosterPackSize = 2;

bool HasLife() {
    return PublicStates::Instance()->Lifes() > 0;
}

// The common path for the scene changes here. Windows are hidden before the load is requested, so
// none is left open by the change, and the counters are refreshed last.
void GoTo(std::string_view scene) {
    GameScreen::Instance()->HideAllWindows();
    Scenes::Load(scene);
    PublicStates::Instance()->UpdateAllUI();
}

} // namespace

void ScreenHelper::Describe(TypeBuilder<ScreenHelper>& type) {
    type.Base<Component>()
        .Method("OpenWindow", &ScreenHelper::OpenWindow)
        .Method("HideMenu", &ScreenHelper::HideMenu)
        .Method("LifeMenu", &ScreenHelper::LifeMenu)
        .Method("GoldMenu", &ScreenHelper::GoldMenu)
        .Method("OpenHealthIfNull", &ScreenHelper::OpenHealthIfNull)
        .Method("PlayGame", &ScreenHelper::PlayGame)
        .Method("PlayNextLevel", &ScreenHelper::PlayNextLevel)
        .Method("ExitGame", &ScreenHelper::ExitGame)
        .Method("CancelGame", &ScreenHelper::CancelGame)
        .Method("CancelBuyHeart", &ScreenHelper::CancelBuyHeart)
        .Method("GetBooster", &ScreenHelper::GetBooster)
        .Method("AddHealth", &ScreenHelper::AddHealth)
        .Method("AddGold", &ScreenHelper::AddGold)
        .Method("BuyContinue", &ScreenHelper::BuyContinue);
}

void ScreenHelper::OpenWindow(int id) {
    GameScreen::Instance()->OpenWindow(id);
}

void ScreenHelper::HideMenu(int id) {
    GameScreen::Instance()->HideWindow(id);
}

void ScreenHelper::LifeMenu(bool open) {
    open ? OpenWindow(GameScreen::Lifes) : HideMenu(GameScreen::Lifes);
}

void ScreenHelper::GoldMenu(bool open) {
    open ? OpenWindow(GameScreen::Gold) : HideMenu(GameScreen::Gold);
}

void ScreenHelper::OpenHealthIfNull() {
    if (!HasLife())
        OpenWindow(GameScreen::Lifes);
}

// Checks for a life but does not take one; of the handlers here, only CancelGame does that.
void ScreenHelper::PlayGame() {
    HasLife() ? GoTo(GameSceneName) : OpenWindow(GameScreen::Lifes);
}

void ScreenHelper::PlayNextLevel() {
    // PlayGame repeats this check. It is made here as well so that a player without lives goes to
    // the shop without an interstitial first.
    if (HasLife())
        Vantrel::ShowInterstitial();
    PlayGame();
}

void ScreenHelper::ExitGame() {
    Vantrel::ShowInterstitial();
    GoTo(MenuSceneName);
}

void ScreenHelper::CancelGame() {
    // The life is taken before GoTo, whose final refresh then follows the change.
    PublicStates::Instance()->AddHealth(-1, true);
    GoTo(MenuSceneName);
}

void ScreenHelper::CancelBuyHeart() {
    // The shop can be open in either scene. Closing it in the game scene goes to the menu through
    // GoTo, which hides the windows too; elsewhere only the shop closes.
    Scenes::ActiveName() == GameSceneName ? GoTo(MenuSceneName) : HideMenu(GameScreen::Lifes);
}

void ScreenHelper::GetBooster() {
    const Ref<PublicStates> player = PublicStates::Instance();
    if (player->Gold() < BoosterPackPrice) {
        OpenWindow(GameScreen::Gold);
        return;
    }
    // Reached only with enough gold, so this deduction cannot make the balance negative.
    player->AddGold(-BoosterPackPrice);
    player->AddBooster(BoosterPackSize);
    SuperSoundSystem::Instance()->PlaySound_StarEnd();
}

void ScreenHelper::AddHealth() {
    // At or above the maximum there is nothing to offer, so the shop closes.
    if (PublicStates::Instance()->Lifes() >= PublicStates::MaxLifes)
        HideMenu(GameScreen::Lifes);
    else
        GameScreen::Instance()->OfferLife();
}

void ScreenHelper::AddGold() {
    GameScreen::Instance()->OfferGold();
}

void ScreenHelper::BuyContinue() {
    GameScreen::Instance()->OfferContinue();
}

} // namespace ExampleGame
