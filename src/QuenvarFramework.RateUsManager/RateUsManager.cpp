/*
 * Shows the rating window until the player has rated, and stores that fact so that later calls
 * skip it. `GetInitPromise` loads the stored state, so it has to run before `TryToRateUs` can tell
 * whether a rating was given in an earlier launch. The rating arrives through the window's event,
 * whose handler saves the flag before it resolves the caller's promise.
 */
#include "QuenvarFramework.RateUsManager/RateUsManager.h"

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "QuenvarFramework.RateUsManager/RateUsWindow.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"

namespace QuenvarFramework {

void RateUsConfig::Describe(TypeBuilder<RateUsConfig>& type) {
    type.Namespace("QuenvarFramework.RateUsManager").Base<ModuleConfig>();
}

void RateUsManager::RateUsState::Describe(TypeBuilder<RateUsState>& type) {
    type.Name("RateUsState").Field("wasGameRated", &RateUsState::wasGameRated);
}

void RateUsManager::Describe(TypeBuilder<RateUsManager>& type) {
    type.Namespace("QuenvarFramework.RateUsManager")
        .Base<Module>()
        .Implements<IRateUsManager>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<RateUsConfig>());
}

IPromise<> RateUsManager::GetInitPromise() {
    LoadState();
    return Module::GetInitPromise();
}

IPromise<bool> RateUsManager::TryToRateUs() {
    // False tells the caller that this call brought no new rating, because the game already has
    // one.
    if (state_.wasGameRated)
        return Promise<bool>::Resolved(false);

    const auto rated = Promise<bool>::Create();
    const Ref<IWindowsManager> windows = GetApp()->GetModule<IWindowsManager>();
    windows->Show<RateUsWindow>()->OnGameRated().Subscribe(Guard(this, [this, windows, rated] {
        windows->Show<PopUpWindow>("#thanks");
        SetGameRated(true);
        // The stars still take taps while the window fades.
        if (rated.IsPending())
            rated.Resolve(true);
    }));
    return rated;
}

void RateUsManager::LoadState() {
    const Ref<ISerializator> store = GetApp()->Serializator();
    // A missing state and one that reads back as null are treated alike: the game counts as
    // unrated, and that is written out at once.
    const auto stored = store->Exists<RateUsState>() ? store->Deserialize<RateUsState>() : nullptr;
    if (stored)
        state_ = *stored;
    else
        SetGameRated(false);
}

// Changes the flag in memory and in the store together, so the two do not drift apart.
void RateUsManager::SetGameRated(bool value) {
    state_.wasGameRated = value;
    GetApp()->Serializator()->Serialize(state_, true);
}

} // namespace QuenvarFramework
