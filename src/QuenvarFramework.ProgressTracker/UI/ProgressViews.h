#pragma once

#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Utils/Lists/ElementFor.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace QuenvarFramework {

class AsyncButton;
class StarBar;

/// The objects that a view shows while its item has this status. An object may be listed under several.
struct StatusElement {
    static void Describe(TypeBuilder<StatusElement>& type);

    ProgressItemStatus status = ProgressItemStatus::Active;
    std::vector<Ref<SceneObject>> elements;
};

/// One quest or achievement in a list: its texts, progress and reward, and the button that claims it.
template <class Config, class Data>
class BaseProgressView : public ElementFor<ProgressItem<Config, Data>> {
protected:
    /// Adds the fields of this base to a subclass's description.
    template <class View>
    static TypeBuilder<View>& DescribeBase(TypeBuilder<View>& type);

    void OnSetUp(const ProgressItem<Config, Data>& item) override;

private:
    void ShowStatus(ProgressItemStatus status);

    Ref<Label> title_;
    Ref<Label> description_;
    Ref<Label> reward_;
    Ref<Label> progressText_;
    Ref<Image> icon_;
    Ref<Image> progressBar_;
    Ref<AsyncButton> claimButton_;
    std::vector<StatusElement> elements_;
};

extern template class BaseProgressView<AchievementConfig, AchievementData>;
extern template class BaseProgressView<QuestConfig, QuestData>;

/// With a star for each step, if there are several.
class AchievementView final : public BaseProgressView<AchievementConfig, AchievementData> {
public:
    static void Describe(TypeBuilder<AchievementView>& type);

private:
    void OnSetUp(const AchievementItem& item) override;

    Ref<StarBar> starBar_;
};

/// Counts a cooldown down, and redraws itself when that is over.
class QuestView final : public BaseProgressView<QuestConfig, QuestData> {
public:
    static void Describe(TypeBuilder<QuestView>& type);

    /// Raised at the end of every `SetUp`, but not by the end of a cooldown.
    Event<const std::shared_ptr<QuestData>&>& OnQuestSetup() { return onQuestSetup_; }

private:
    void OnSetUp(const QuestItem& item) override;
    void OnClockChanged(std::int64_t now);
    bool IsOnCooldown() const;

    Event<const std::shared_ptr<QuestData>&> onQuestSetup_;
    Ref<Label> cooldownText_;
};

} // namespace QuenvarFramework
