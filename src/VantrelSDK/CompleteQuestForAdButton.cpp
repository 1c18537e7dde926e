/*
 * Offers a rewarded ad on a quest view and adds one step to the quest when the ad pays out. The
 * button follows the view through OnQuestSetup, which shows it just for active quests. WatchAd
 * ties the reward to the quest's id, and Redraw refreshes the view once the tracker has counted
 * the step.
 */
#include "VantrelSDK/CompleteQuestForAdButton.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressViews.h"
#include "VantrelSDK/Vantrel.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"

namespace VantrelSDK {
namespace {

Ref<IProgressTracker> Tracker() {
    return App<>::Core()->GetModule<IProgressTracker>();
}

} // namespace

void CompleteQuestForAdButton::Describe(TypeBuilder<CompleteQuestForAdButton>& type) {
    type.Base<Component>().Field("watchAdButton", &CompleteQuestForAdButton::watchAdButton_);
}

void CompleteQuestForAdButton::OnFirstFrame() {
    questView_ = Owner().GetComponentInParent<QuestView>();
    if (!questView_)
        return Log::Error("Place this button inside quest view!");
    questView_->OnQuestSetup().Subscribe(Bind(this, &CompleteQuestForAdButton::OnQuestSetup));
    // Called once by hand, in case the view was given its quest before this subscription.
    OnQuestSetup(questView_->Value().data);
    watchAdButton_->onClick.Subscribe(Bind(this, &CompleteQuestForAdButton::WatchAd));
}

void CompleteQuestForAdButton::OnQuestSetup(const std::shared_ptr<QuestData>& quest) {
    if (quest)
        watchAdButton_->Owner().SetActive(Tracker()->GetQuestStatus(quest->id) == ProgressItemStatus::Active);
}

void CompleteQuestForAdButton::WatchAd() {
    // The flag is set only when there is a quest, because || stops at a missing one. A second
    // click during an ad finds it set and returns.
    if (!questView_->Value().data || std::exchange(isWatchingAd_, true))
        return;
    // The list may give this view another quest, or destroy it, while the ad runs. The reward stays this quest's.
    const std::string questId = questView_->Value().data->id;
    const IPromise<bool> ad = Vantrel::ShowRewardedAd("quests_window", true);
    ad.Done(Guard(this, [this](bool) { isWatchingAd_ = false; }));
    // Only the redraw is guarded by this button; the reward itself needs just the copied id.
    ad.Done([questId, redraw = Guard(this, [this, questId] { Redraw(questId); })](bool rewarded) {
        if (rewarded)
            Tracker()->IncrementQuest(questId, 1).Done(redraw);
    });
}

void CompleteQuestForAdButton::Redraw(const std::string& questId) {
    QuestItem item = questView_->Value();
    // The view may show another quest by now, which must not be overwritten.
    if (!item.data || item.data->id != questId)
        return;
    item.data = Tracker()->FindQuestData(questId);
    questView_->SetUp(item);
}

} // namespace VantrelSDK
