#pragma once

#include "QuenvarFramework.Core/Contracts/IProgressTracker.h"
#include "QuenvarFramework.Windows/WindowWithArgs.h"
#include "engine/base/Color.h"

namespace Engine {
class CanvasGroup;
}

namespace QuenvarFramework {

class ElementSet;
class ICustomOfferWall;

/// One tab of the progress window: a list below this object, and a header button elsewhere. A hidden tab stays active,
/// but is transparent and lets the pointer through.
class TabPanel final : public Component {
public:
    static void Describe(TypeBuilder<TabPanel>& type);

    /// Leaves the tab hidden. Without `enable` it has no header button.
    void Init(Action<TabPanel&> onClick, bool enable, Color selectedColor, Color unselectedColor);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    bool ShowExternalOfferWallButton() const { return showExternalOfferWallButton_; }

    /// Empty before `Init`.
    const Ref<ElementSet>& GetElementSet() const { return elementSet_; }

private:
    void SetShown(bool shown);

    bool showExternalOfferWallButton_ = true;
    Ref<ElementSet> elementSet_;
    Ref<Button> openButton_;
    Ref<CanvasGroup> canvasGroup_;
    Color selectedColor_;
    Color unselectedColor_;
};

/// The achievements, the quests and the offers, a tab each. It opens on a tab where a reward waits, else on the one
/// that was open last. From its first showing on it reports every failed claim, also while it is hidden.
///
///     windows->Show<ProgressTrackerWindow>(app->GetModule<IProgressTracker>());
class ProgressTrackerWindow final : public WindowWithArgs<Ref<IProgressTracker>> {
public:
    static void Describe(TypeBuilder<ProgressTrackerWindow>& type);

    void Init(WindowsManager& windowsManager) override;
    void OnTabPanelClick(TabPanel& tabPanel);
    Ref<TabPanel> GetTabToShow() const;

private:
    void OnStartShowing(const Ref<IProgressTracker>& progressTracker) override;
    void OnFrame() override;

    void InitTabs();
    void Reload(const Ref<IProgressTracker>& progressTracker);
    void Connect(const Ref<IProgressTracker>& progressTracker);
    void RefreshAchievements();
    void RefreshQuests();
    void RefreshOffers();

    Ref<TabPanel> achievementsPanel_;
    Ref<TabPanel> questsPanel_;
    Ref<TabPanel> offerWallPanel_;
    Ref<SceneObject> externalOfferWallButton_;
    Ref<CanvasGroup> loadingIcon_;
    Color selectedColor_{1, 1, 1};
    Color unselectedColor_{0.5F, 0.5F, 0.5F};
    Ref<Button> closeReconnectButton_;

    Ref<IProgressTracker> progressTracker_;
    Ref<ICustomOfferWall> offerWall_;
    double lastRefreshTime_ = 0;
    bool loading_ = false;
    Ref<TabPanel> activeTabPanel_;
};

} // namespace QuenvarFramework
