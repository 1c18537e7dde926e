#pragma once

#include "EngineNames.h"

namespace ExampleGame {

/// The handlers that templates bind buttons to. It has no state, so every scene and the windows carry their own.
class ScreenHelper final : public Component {
public:
    static void Describe(TypeBuilder<ScreenHelper>& type);

    /// The numbers are those of `GameScreen::Id`.
    void OpenWindow(int id);
    void HideMenu(int id);
    void LifeMenu(bool open);
    void GoldMenu(bool open);
    void OpenHealthIfNull();

    /// Without a life, these two open the lives shop instead. The second shows an interstitial.
    void PlayGame();
    void PlayNextLevel();

    /// Back to the menu: after a level, with an interstitial; out of a running one, for a life.
    void ExitGame();
    void CancelGame();

    /// Closes the lives shop, and leaves the level that cannot be played without a life.
    void CancelBuyHeart();

    /// Buys boosters, or opens the gold shop if they cost too much.
    void GetBooster();

    /// Each for a rewarded ad.
    void AddHealth();
    void AddGold();
    void BuyContinue();
};

} // namespace ExampleGame
