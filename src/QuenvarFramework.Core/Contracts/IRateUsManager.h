#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

/// Asks the player to rate the app.
class IRateUsManager : public virtual IModule {
public:
    static void Describe(TypeBuilder<IRateUsManager>& type);

    /// False at once if the player has rated before. Otherwise it shows the prompt, and is true when a star is tapped
    /// there or in a later prompt; closing the prompt leaves it pending.
    virtual IPromise<bool> TryToRateUs() = 0;
};

} // namespace QuenvarFramework
