/*
 * Enters the component and data types into the type registry, the SDK's and the engine's through
 * their own functions and the game's in groups. The groups follow the areas of the game, and all
 * of them pass the same "ExampleGame" name.
 */
#include "RegisterTypes.h"

#include "Demo/ExampleGame.h"
#include "Effects/OneShotEffects.h"
#include "Effects/ScaleAnimator.h"
#include "Effects/SmoothVisible.h"
#include "Gameplay/GameManager.h"
#include "Gameplay/MatchHolder.h"
#include "Gameplay/MaterialColor.h"
#include "Gameplay/MovedObject.h"
#include "Gameplay/MovingStar.h"
#include "Gameplay/Timer.h"
#include "Player/MenuManager.h"
#include "Player/PublicStates.h"
#include "Screens/GameScreen.h"
#include "Screens/Loading.h"
#include "Screens/ScreenHelper.h"
#include "Screens/Settings.h"
#include "Screens/WindowWidgets.h"
#include "Services/FireBase.h"
#include "Services/Localizator.h"
#include "Services/SuperSoundSystem.h"
#include "VantrelSDK/RegisterTypes.h"
#include "engine/animation/RegisterTypes.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/physics/RegisterTypes.h"

namespace ExampleGame {

void RegisterGameTypes() {
    VantrelSDK::RegisterSdkTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterAnimationTypes();
    Engine::RegisterPhysicsTypes();

    TypeRegistry::Add<Demo::ExampleGame, Demo::Halvorn>("ExampleGame");
    // Data types such as `LocalizatorConf` are entered next to the services that go with them.
    TypeRegistry::Add<SuperSoundSystem, SuperSoundSystemHelper, Localizator, LocalizatorConf, LocalizatorLanguageConf,
                      LocalizatorHelper, FireBase, FireBaseHelper>("ExampleGame");
    // `GameWindow` is in none of the lists: it is a plain class that `GameScreen` constructs
    // itself.
    TypeRegistry::Add<PublicStates, MenuManager, GameScreen, ScreenHelper, Settings, Loading, SdkStarter, ContinueGame,
                      CounterRefresher, EffectSpawner>("ExampleGame");
    // A new gameplay type that an asset names has to be added to a list like this one.
    TypeRegistry::Add<Level, RandomPool, GameManager, Timer, MovedObject, MatchHolder, MovingStar, MaterialColor>(
        "ExampleGame");
    TypeRegistry::Add<ElementalAnimator, ImgAlphaAndDestroy, LookFromCenter, ScaleAnimator, ScaleAnimatorHelper,
                      SelfDestroyByTime, SmoothVisible>("ExampleGame");
}

} // namespace ExampleGame
