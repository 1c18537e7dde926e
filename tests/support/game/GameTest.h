#pragma once

#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "engine/storage/Preferences.h"
#include "support/sdk/SdkTest.h"

namespace Support {

/// A test of the example game as it ships, on the whole SDK. Write the player's save into `Save()`, then `StartGame`.
/// `Launch` and `StartGame` again are a relaunch.
class GameTest : public SdkTest {
protected:
    GameTest();

    /// Gives consent, loads the boot scene, and steps until the menu runs and the SDK is ready.
    void StartGame();

    /// Steps until that scene has been loaded and has had its first frame.
    void WaitForScene(std::string_view name);

    /// Steps until the window is open and at rest, or has gone.
    void WaitForWindow(ExampleGame::GameScreen::Id id);
    void WaitUntilClosed(ExampleGame::GameScreen::Id id);

    static Engine::Preferences& Save() { return Engine::Slot<Engine::Preferences>(); }
    static ExampleGame::PublicStates& Player() { return *ExampleGame::PublicStates::Instance(); }
    static ExampleGame::GameScreen& Popups() { return *ExampleGame::GameScreen::Instance(); }
};

} // namespace Support
