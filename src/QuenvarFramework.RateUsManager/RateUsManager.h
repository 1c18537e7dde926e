#pragma once

#include "QuenvarFramework.Core/Contracts/IRateUsManager.h"
#include "QuenvarFramework.Core/Modules/Module.h"
#include "QuenvarFramework.Core/Modules/ModuleConfig.h"

namespace QuenvarFramework {

/// The prompt has no settings of its own; the store's host is a field of the `RateUsWindow` template.
struct RateUsConfig : ModuleConfig {
    static void Describe(TypeBuilder<RateUsConfig>& type);
};

/// Asks the player for a rating until one is given, and remembers that across launches.
class RateUsManager : public Module, public IRateUsManager {
public:
    RateUsManager() = default;
    explicit RateUsManager(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<RateUsManager>& type);

    /// Throws without a window manager or a `RateUsWindow`.
    IPromise<bool> TryToRateUs() override;

protected:
    IPromise<> GetInitPromise() override;

private:
    struct RateUsState {
        bool wasGameRated = false;

        static void Describe(TypeBuilder<RateUsState>& type);
    };

    void LoadState();
    void SetGameRated(bool value);

    RateUsState state_;
};

} // namespace QuenvarFramework
