/*
 * Opens and hides the pop-up windows by number. The first frame wraps the bound objects in
 * `GameWindow` entries; until then no number has a window, and requests do nothing. The animations
 * run as routines of this object, which is kept across scenes.
 */
#include "Screens/GameScreen.h"

#include "engine/ui/Label.h"

namespace ExampleGame {

void GameScreen::Describe(TypeBuilder<GameScreen>& type) {
    type.Base<Component>()
        .Field("SettingsMenu", &GameScreen::settingsMenu_)
        .Field("PauseMenu", &GameScreen::pauseMenu_)
        .Field("Win", &GameScreen::win_)
        .Field("Fail", &GameScreen::fail_)
        .Field("Lifes", &GameScreen::lifes_)
        .Field("Gold", &GameScreen::gold_)
        .Field("StarChest", &GameScreen::starChest_)
        .Field("BuyBooster", &GameScreen::buyBooster_)
        .Field("LevelChest", &GameScreen::levelChest_)
        .Field("GetX2Btn", &GameScreen::getX2Button_)
        .Method("GetX2", &GameScreen::GetX2);
}

void GameScreen::OnFirstFrame() {
    // The order must match `Id`, because the number is the index: `Fail` is 3 and so stands
    // fourth. The scale read here becomes the window's full size.
    for (const Ref<SceneObject>& object :
         {settingsMenu_, pauseMenu_, win_, fail_, lifes_, gold_, starChest_, buyBooster_, levelChest_})
        windows_.emplace_back(false, object, object->LocalScale().XY());
}

void GameScreen::OpenWindow(int id) {
    if (Has(id) && !IsOpened(id))
        StartRoutine(Window(id).Show());
}

void GameScreen::HideWindow(int id) {
    if (Has(id))
        StartRoutine(Window(id).Hide());
}

void GameScreen::HideAllWindows() {
    for (GameWindow& window : windows_) {
        // A window that is already shrinking counts as closed and is left to finish.
        if (window.Opened())
            window.FastHide();
    }
}

void GameScreen::OpenWinWindow() {
    OpenWindow(Win);
    // `GetX2` switches the button off and recolours the stars, so a new win has to reset both.
    getX2Button_->SetActive(true);
    if (const Ref<IRunningLevel> level = IRunningLevel::Find())
        ShowWonStars(level->Stars(), Color());
}

void GameScreen::OpenEndWindow(bool doublechance) {
    if (!Has(Fail) || IsOpened(Fail))
        return;
    OpenWindow(Fail);
    fail_->Find("Window/Continue")->SetActive(!doublechance);
}

void GameScreen::ShowWonStars(int stars, Color color) {
    const Ref<Label> label = win_->Find("Window/Stars/starscount")->GetComponent<Label>();
    label->SetText(std::to_string(stars));
    label->SetColor(color);
}

} // namespace ExampleGame
