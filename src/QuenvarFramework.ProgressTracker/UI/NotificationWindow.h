#pragma once

#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

struct NotificationArgs {
    bool isQuest = false;
    int reward = 0;
    std::string name; ///< The localized title.
};

/// Shows itself for a moment whenever a quest or an achievement becomes ready to claim. Its button leads to the
/// progress window.
class NotificationWindow final : public WindowWithArgs<NotificationArgs> {
public:
    using Args = NotificationArgs;

    static void Describe(TypeBuilder<NotificationWindow>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const Args& args) override;
    void OnHidden() override;

    void Connect();
    void OnQuestUpdated(const std::shared_ptr<QuestData>& quest);
    void OnAchievementUpdated(const std::shared_ptr<AchievementData>& achievement);
    void Announce(bool isQuest, const ProgressItemConfig& config, const IProgressData& data);

    Ref<Label> itemNameText_;
    Ref<Label> rewardText_;
    Ref<Button> viewButton_;
    float stayDuration_ = 0.5F;
    Ref<SceneObject> questTitle_;
    Ref<SceneObject> achievementTitle_;

    bool clickedView_ = false;
    Ref<IProgressTracker> progressTracker_;
    unsigned showings_ = 0;
};

} // namespace QuenvarFramework
