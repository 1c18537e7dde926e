/*
 * Ties two small scene components to the tracker: a badge that follows whether a reward waits, and
 * a button that opens the progress window. Both wait for the modules and find the tracker through
 * `FindTracker`, which gives null if there is no application or no such module. The badge keeps
 * the tracker and follows its updates, while the button looks it up anew on each click.
 */
#include "QuenvarFramework.ProgressTracker/UI/ProgressWidgets.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressTrackerWindow.h"

namespace QuenvarFramework {
namespace {

/// A host's screen may be there before the application is.
Ref<IProgressTracker> FindTracker() {
    const Ref<IApp> app = App<>::Core();
    return app ? app->GetModule<IProgressTracker>() : nullptr;
}

} // namespace

void ProgressNotificator::Describe(TypeBuilder<ProgressNotificator>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker.UI").Base<Component>();
}

void ProgressNotificator::OnCreate() {
    // Stays hidden until a check finds a reward, and for good if there is no tracker.
    Owner().SetActive(false);
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &ProgressNotificator::Connect));
}

void ProgressNotificator::Connect() {
    progressTracker_ = FindTracker();
    if (!progressTracker_)
        return;
    // The generic parameter accepts a quest as well as an achievement, so one handler fits both
    // events.
    const auto check = Guard(this, [this](const auto&) { CheckAvailability(); });
    progressTracker_->OnAchievementUpdated().Subscribe(check);
    progressTracker_->OnQuestUpdated().Subscribe(check);
    // Rewards that were waiting before the subscription raise no event here, so they need a check
    // of their own.
    CheckAvailability();
}

void ProgressNotificator::CheckAvailability() {
    Owner().SetActive(progressTracker_->IsAnyRewardAvailable().available);
}

void OpenProgressTrackerButton::Describe(TypeBuilder<OpenProgressTrackerButton>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker.UI").Base<Component>();
}

void OpenProgressTrackerButton::OnEnable() {
    App<>::WaitForState(AppState::ModulesInitialized, Guard(this, [this] {
                            if (!FindTracker())
                                Owner().SetActive(false);
                        }));
}

void OpenProgressTrackerButton::OnPointerClick(const PointerEvent&) {
    if (const Ref<IProgressTracker> tracker = FindTracker())
        App<>::Core()->WindowsManager()->Show<ProgressTrackerWindow>(tracker);
}

} // namespace QuenvarFramework
