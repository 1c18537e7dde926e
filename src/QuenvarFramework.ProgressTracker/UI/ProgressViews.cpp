/*
 * Fills the list entries of quests and achievements from an item's config and data. The shared
 * template sets the texts, icon, progress bar, claim button and status objects; each view runs it
 * first and then adds its own part, stars for an achievement's steps or a running countdown for a
 * quest. A quest on cooldown listens to the server clock, and the first tick that finds the
 * cooldown over ends the listening and runs the shared part again.
 */
#include "QuenvarFramework.ProgressTracker/UI/ProgressViews.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Utils/Lists/StarBar.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "QuenvarFramework.Utils/Widgets/AsyncButton.h"
#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void StatusElement::Describe(TypeBuilder<StatusElement>& type) {
    type.Field("status", &StatusElement::status).Field("elements", &StatusElement::elements);
}

// ---- BaseProgressView

template <class Config, class Data>
template <class View>
TypeBuilder<View>& BaseProgressView<Config, Data>::DescribeBase(TypeBuilder<View>& type) {
    // Returns the builder so that a subclass can chain its own fields. The base named here is
    // `Element`, not this template, which is why each view has to list these fields through this
    // call.
    return type.Namespace("QuenvarFramework.ProgressTracker.UI")
        .template Base<Element>()
        .Field("title", &BaseProgressView::title_)
        .Field("description", &BaseProgressView::description_)
        .Field("reward", &BaseProgressView::reward_)
        .Field("progressText", &BaseProgressView::progressText_)
        .Field("icon", &BaseProgressView::icon_)
        .Field("progressBar", &BaseProgressView::progressBar_)
        .Field("claimButton", &BaseProgressView::claimButton_)
        .Field("elements", &BaseProgressView::elements_);
}

// Reads everything from `item` and keeps nothing between calls, so the same item can be drawn
// again once its status has changed. With 3 of 10 done, the progress text is "3/10".
template <class Config, class Data>
void BaseProgressView<Config, Data>::OnSetUp(const ProgressItem<Config, Data>& item) {
    const Config& config = *item.config;
    const Ref<ILocalizationManager> local = App<>::Core()->Local();
    const auto [current, target] = item.data->GetProgress(config);

    claimButton_->Init(item.claimPromise);
    title_->SetText(local->GetText(config.titleKey, target));
    description_->SetText(local->GetText(config.descriptionKey));
    ShowStatus(item.data->GetStatus(config));
    reward_->SetText(std::to_string(item.data->GetReward(config)));
    // A config without an icon clears the sprite; otherwise the view would keep the one from an
    // earlier item.
    icon_->SetSprite(config.icon.IsEmpty() ? nullptr : config.icon.Value());
    icon_->SetEnabled(icon_->GetSprite() != nullptr); // or it would draw a plain rectangle
    progressBar_->SetFillAmount(item.data->GetProgressNormalized(config));
    progressText_->SetText(Format("{0}/{1}", current, target));
}

// Hides the elements of every group in a first pass and shows those of the matching group in a
// second. In a single pass, an object listed under both Active and Completed would be shown for
// Active and then hidden again by the Completed group.
template <class Config, class Data>
void BaseProgressView<Config, Data>::ShowStatus(ProgressItemStatus status) {
    for (const bool show : {false, true}) {
        for (const StatusElement& group : elements_) {
            if (show && group.status != status)
                continue;
            for (const Ref<SceneObject>& element : group.elements)
                element->SetActive(show);
        }
    }
}

// The template's members are defined in this file, so other files link against these two
// instances, which the header declares `extern`. Another pair of config and data needs a line in
// both places.
template class BaseProgressView<AchievementConfig, AchievementData>;
template class BaseProgressView<QuestConfig, QuestData>;

// ---- AchievementView

void AchievementView::Describe(TypeBuilder<AchievementView>& type) {
    DescribeBase(type).Field("starBar", &AchievementView::starBar_);
}

void AchievementView::OnSetUp(const AchievementItem& item) {
    BaseProgressView::OnSetUp(item);
    const int steps = static_cast<int>(item.config->steps.size());
    const bool rewarded = item.data->GetStatus(*item.config) == ProgressItemStatus::Rewarded;
    starBar_->Owner().SetActive(steps > 1);
    // Once the reward is taken all the stars are lit: of 5 steps it shows 5, whereas an unrewarded
    // item at `currentStep` 2 shows 2 of 5.
    starBar_->SetUp({.current = rewarded ? steps : item.data->currentStep, .total = steps});
}

// ---- QuestView

void QuestView::Describe(TypeBuilder<QuestView>& type) {
    DescribeBase(type).Field("cooldownText", &QuestView::cooldownText_);
}

void QuestView::OnSetUp(const QuestItem& item) {
    BaseProgressView::OnSetUp(item);
    if (IsOnCooldown()) {
        const IStatefulEvent<std::int64_t>& now = App<>::Core()->ServerTime()->Now();
        // Fills in the countdown at once instead of leaving the old text until the next tick.
        OnClockChanged(now.Value());
        now.OnValueChanged().Resubscribe(Bind(this, &QuestView::OnClockChanged));
    }
    // A copy, since a listener may set this view up again.
    onQuestSetup_.Raise(std::shared_ptr(item.data));
}

// Handles a tick of the server clock. A tick may find the view without an item, which has to be
// ruled out before `IsOnCooldown` dereferences the data.
void QuestView::OnClockChanged(std::int64_t now) {
    if (!Value().data)
        return;
    if (IsOnCooldown()) {
        // With an unlock time of 1000 and a clock at 940, 60 seconds are left. The status can
        // still be on cooldown when the difference is negative, and then the text is blank.
        const auto seconds = static_cast<double>(SaturatingSubtract(Value().data->unlockTimestamp, now));
        cooldownText_->SetText(seconds < 0 ? "" : UIExtentions::ToTimerString(Duration::FromSeconds(seconds)));
        return;
    }
    App<>::Core()->ServerTime()->Now().OnValueChanged().Unsubscribe(Bind(this, &QuestView::OnClockChanged));
    // The qualified call runs the shared part alone. The override in this class would raise
    // `onQuestSetup_` as well.
    BaseProgressView::OnSetUp(Value());
}

// Needs an item with data and config. `OnSetUp` relies on `Value()` already returning the new item
// while it runs.
bool QuestView::IsOnCooldown() const {
    return Value().data->GetStatus(*Value().config) == ProgressItemStatus::OnCooldown;
}

} // namespace QuenvarFramework
