/*
 * Each showing runs an attempt routine that asks the manager for an ad; OnAttemptEnded then either
 * starts another attempt after a delay or hides the window and resolves the result. The showing
 * number keeps answers from an earlier showing out of the current one.
 */
#include "ads-analytics/QuenvarFramework.Ads/AdLoadingWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"

namespace QuenvarFramework {

void AdLoadingWindow::Describe(TypeBuilder<AdLoadingWindow>& type) {
    type.Namespace("QuenvarFramework.Ads").Base<Window>();
}

void AdLoadingWindow::CreateNewResultPromise() {
    // Answers the previous caller before its promise is replaced.
    Resolve(false);
    WindowResult::CreateNewResultPromise();
}

void AdLoadingWindow::OnShown() {
    if (Resolved())
        return HideWithResult();
    attemptsCounter_ = Arguments().attemptsCount;
    StartRoutine(Attempt(0));
}

void AdLoadingWindow::OnStartHiding() {
    StopAllRoutines();
    ++showing_;
    // After an answer, a pending result is that of the next showing, which waits in the manager's queue.
    if (!std::exchange(hidingWithResult_, false))
        Resolve(false);
}

Routine AdLoadingWindow::Attempt(float delay) {
    co_await RealSeconds(delay);
    const Args args = Arguments();
    args.adsManager->ShowRewarded(args.placementId).Done(Guard(this, [this, showing = showing_](auto result) {
        if (showing == showing_ && !Resolved())
            OnAttemptEnded(result);
    }));
}

void AdLoadingWindow::OnAttemptEnded(RewardedShowResult result) {
    const bool noAd = result == RewardedShowResult::NotReady || result == RewardedShowResult::Error;
    // With attemptsCount 5 the counter falls to 0 over five retries; the sixth failure makes it -1
    // and ends the attempts.
    if (noAd && --attemptsCounter_ >= 0) {
        StartRoutine(Attempt(Arguments().delayBetweenAttempts));
        return;
    }
    HideWithResult();
    if (noAd)
        App<>::Core()->WindowsManager()->Show<PopUpWindow>("generic_error");
    Resolve(result == RewardedShowResult::Success);
}

void AdLoadingWindow::HideWithResult() {
    // Set before Hide, because OnStartHiding reads it to leave the pending result alone.
    hidingWithResult_ = true;
    Hide();
}

} // namespace QuenvarFramework
