/*
 * Pops up a short notice when an update finds a quest or an achievement completed. Once the
 * modules are initialized, the window subscribes to the tracker's update events; each handler
 * checks the item's status and hands it to `Announce`, which shows the window with the title and
 * reward already worked out. The view button only sets a flag and hides the window, and `OnHidden`
 * reads that flag to open the progress window.
 */
#include "QuenvarFramework.ProgressTracker/UI/NotificationWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressTrackerWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void NotificationWindow::Describe(TypeBuilder<NotificationWindow>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker.UI")
        .Base<Window>()
        .Field("itemNameText", &NotificationWindow::itemNameText_)
        .Field("rewardText", &NotificationWindow::rewardText_)
        .Field("viewButton", &NotificationWindow::viewButton_)
        .Field("stayDuration", &NotificationWindow::stayDuration_)
        .Field("questTitle", &NotificationWindow::questTitle_)
        .Field("achievementTitle", &NotificationWindow::achievementTitle_);
}

void NotificationWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    viewButton_->onClick.Subscribe(Guard(this, [this] {
        clickedView_ = true;
        Hide();
    }));
    // The tracker is itself a module, so the lookup waits for this state. Without a tracker
    // nothing is subscribed and the window does not announce anything.
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &NotificationWindow::Connect));
}

void NotificationWindow::Connect() {
    progressTracker_ = App<>::Core()->GetModule<IProgressTracker>();
    if (!progressTracker_)
        return;
    progressTracker_->OnAchievementUpdated().Subscribe(Bind(this, &NotificationWindow::OnAchievementUpdated));
    progressTracker_->OnQuestUpdated().Subscribe(Bind(this, &NotificationWindow::OnQuestUpdated));
}

void NotificationWindow::OnQuestUpdated(const std::shared_ptr<QuestData>& quest) {
    if (progressTracker_->GetQuestStatus(quest->id) == ProgressItemStatus::Completed)
        Announce(true, *progressTracker_->GetQuestConfig(quest->id), *quest);
}

void NotificationWindow::OnAchievementUpdated(const std::shared_ptr<AchievementData>& achievement) {
    if (progressTracker_->GetAchievementStatus(achievement->id) == ProgressItemStatus::Completed)
        Announce(false, *progressTracker_->GetAchievementConfig(achievement->id), *achievement);
}

void NotificationWindow::Announce(bool isQuest, const ProgressItemConfig& config, const IProgressData& data) {
    const std::string name = App<>::Core()->Local()->GetText(config.titleKey, data.GetProgress(config).target);
    Show({isQuest, data.GetReward(config), name});
}

void NotificationWindow::OnStartShowing(const Args& args) {
    questTitle_->SetActive(args.isQuest);
    achievementTitle_->SetActive(!args.isQuest);
    itemNameText_->SetText(args.name);
    rewardText_->SetText(std::to_string(args.reward));
    clickedView_ = false;
    // The wait of a showing that the button has ended must not cut the next one short.
    App<>::Core()->Timer()->WaitForUnscaled(stayDuration_).Done(Guard(this, [this, showing = ++showings_] {
        // If this showing was number 3 and the window has since been closed and shown again,
        // `showings_` is 4, so the old wait does nothing.
        if (showing == showings_ && IsShown())
            Hide();
    }));
}

void NotificationWindow::OnHidden() {
    // Reads and clears the flag in one step, so that a later hiding by the timer does not open the
    // progress window again.
    if (std::exchange(clickedView_, false))
        App<>::Core()->WindowsManager()->Show<ProgressTrackerWindow>(App<>::Core()->GetModule<IProgressTracker>());
}

} // namespace QuenvarFramework
