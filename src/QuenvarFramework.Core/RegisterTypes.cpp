/*
 * Enters the types of the engine and the core in the type registry, so that they can be found by
 * name. The graphics and audio types go in first, then the core's modules and assets, then the
 * contracts, and last the shared records.
 */
#include "QuenvarFramework.Core/RegisterTypes.h"

#include "QuenvarFramework.Core/Application/AppListener.h"
#include "QuenvarFramework.Core/Application/BootConfig.h"
#include "QuenvarFramework.Core/Contracts/RegisterContracts.h"
#include "QuenvarFramework.Core/Modules/DummyModule.h"
#include "QuenvarFramework.Core/SharedData/Achievement.h"
#include "QuenvarFramework.Core/SharedData/AdResults.h"
#include "QuenvarFramework.Core/SharedData/CloudResults.h"
#include "QuenvarFramework.Core/SharedData/Offer.h"
#include "QuenvarFramework.Core/SharedData/Quest.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/audio/RegisterTypes.h"
#include "engine/graphics/RegisterTypes.h"

namespace QuenvarFramework {

// The lists below are written by hand: a new record that has to be found by name needs its place
// in one of them, besides its own `Describe`.
void RegisterCoreTypes() {
    RegisterGraphicsTypes();
    RegisterAudioTypes();
    TypeRegistry::Add<Dispatcher, IModule, DummyModule, ModuleConfig, ModuleLink, BootConfig, AppListener>(
        "QuenvarFramework.Core");
    RegisterContractTypes();
    // The records that the modules share, so that they too can be found by name.
    TypeRegistry::Add<QuestConfig, QuestData, AchievementConfig, AchievementData, ProgressItemStatus, Wallet, Offer,
                      OfferData, OfferStatus, CloudScriptResponse, CloudScriptResponseCode, CloudActionResult,
                      SetDisplayNameResult, RewardedShowResult, AdBannerPosition>("QuenvarFramework.Core");
}

} // namespace QuenvarFramework
