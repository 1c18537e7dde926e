#pragma once

#include "Screens/GameWindow.h"
#include "Screens/IRunningLevel.h"
#include "Services/Singleton.h"
#include "engine/base/Color.h"

namespace ExampleGame {

/// The game's nine pop-up windows, which stand below this object and serve every scene. They are hidden until opened.
/// A number without a window is no error: nothing happens, and it is not open.
class GameScreen final : public Singleton<GameScreen> {
public:
    /// Templates bind buttons to these numbers.
    enum Id { SettingsMenu, PauseMenu, Win, Fail, Lifes, Gold, StarChest, BuyBooster, LevelChest };

    static void Describe(TypeBuilder<GameScreen>& type);

    /// Both are dropped while the window is growing or shrinking.
    void OpenWindow(int id);
    void HideWindow(int id);

    bool IsOpened(int id) const { return Has(id) && windows_[static_cast<std::size_t>(id)].Opened(); }

    /// At once, without the animation.
    void HideAllWindows();

    void OpenWinWindow();

    /// The fail window, which offers to continue unless the double chance has been used.
    void OpenEndWindow(bool doublechance);

    // The offers of a rewarded ad. They are here, and not with their buttons, because an ad may outlast its scene.
    // While one waits for its ad, no other starts.

    /// Doubles the stars of the level just won.
    void GetX2();
    void OfferLife();
    void OfferGold();
    void OfferContinue();

private:
    void OnBecameInstance() override { Owner().KeepAcrossScenes(); }
    void OnFirstFrame() override;

    bool Has(int id) const { return id >= 0 && id < std::ssize(windows_); }
    GameWindow& Window(int id) { return windows_.at(static_cast<std::size_t>(id)); }
    void ShowWonStars(int stars, Color color);

    /// `onEnd` learns whether the ad was watched.
    void ShowAd(Action<bool> onEnd);
    Routine HideFailWindow();
    Routine BringBackFailWindow(Ref<IRunningLevel> level);

    Ref<SceneObject> settingsMenu_;
    Ref<SceneObject> pauseMenu_;
    Ref<SceneObject> win_;
    Ref<SceneObject> fail_;
    Ref<SceneObject> lifes_;
    Ref<SceneObject> gold_;
    Ref<SceneObject> starChest_;
    Ref<SceneObject> buyBooster_;
    Ref<SceneObject> levelChest_;
    Ref<SceneObject> getX2Button_;
    std::vector<GameWindow> windows_; ///< Filled once, for running routines point into it.
    bool waitingForAd_ = false;
};

} // namespace ExampleGame
