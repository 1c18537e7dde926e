#pragma once

#include "VantrelSDK/FrameworkNames.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace QuenvarFramework {
struct QuestData;
class QuestView;
} // namespace QuenvarFramework

namespace VantrelSDK {

/// Inside a quest's view: while the quest is active, it offers one step of progress for a rewarded ad.
class CompleteQuestForAdButton : public Component {
public:
    static void Describe(TypeBuilder<CompleteQuestForAdButton>& type);

private:
    void OnFirstFrame() override;
    void OnQuestSetup(const std::shared_ptr<QuestData>& quest);
    void WatchAd();
    void Redraw(const std::string& questId);

    Ref<Button> watchAdButton_;
    Ref<QuestView> questView_;
    bool isWatchingAd_ = false;
};

} // namespace VantrelSDK
