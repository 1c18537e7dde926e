#pragma once

#include "QuenvarFramework.Core/Contracts/IAdsManager.h"
#include "QuenvarFramework.Windows/WindowWithResult.h"

namespace QuenvarFramework {

struct AdLoadingArgs {
    std::string placementId;
    float delayBetweenAttempts = 2; ///< In real seconds.
    int attemptsCount = 5;          ///< After the first.
    Ref<IAdsManager> adsManager;
};

/// Stays on the screen while it asks an ad manager for a rewarded ad, again and again while there is none.
/// Its result is whether the reward was earned. It always answers: false too when it is hidden first, or when another
/// caller takes it over.
class AdLoadingWindow : public WindowWithArgsAndResult<AdLoadingArgs, bool> {
public:
    using Args = AdLoadingArgs;

    static void Describe(TypeBuilder<AdLoadingWindow>& type);

    void CreateNewResultPromise() override;

private:
    void OnShown() override;
    void OnStartHiding() override;

    Routine Attempt(float delay);
    void OnAttemptEnded(RewardedShowResult result);
    void HideWithResult();

    int attemptsCounter_ = 0;
    int showing_ = 0; ///< Tells this showing's attempts from an earlier one's.
    bool hidingWithResult_ = false;
};

} // namespace QuenvarFramework
