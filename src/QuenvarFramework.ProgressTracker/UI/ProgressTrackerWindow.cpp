/*
 * Runs the progress window, in which one of three tabs is visible at a time. A showing waits for
 * the modules, refreshes the credits if the last refresh is old enough, subscribes to the tracker
 * the first time, and then selects a tab as if its header had been clicked. Selecting a tab
 * refills its list, and tracker updates refill the quest and achievement lists in between. The
 * refills share `loading_`, which `OnFrame` turns into the fading of the loading icon.
 */
#include "QuenvarFramework.ProgressTracker/UI/ProgressTrackerWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IOfferWall.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.ProgressTracker/UI/ProgressViews.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "QuenvarFramework.VantrelOfferWall/UI/OfferView.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace QuenvarFramework {
namespace {

constexpr double MinSecondsBetweenBalanceRefreshes = 5;
constexpr float LoadingFadeSpeed = 20;

} // namespace

// ---- TabPanel

void TabPanel::Describe(TypeBuilder<TabPanel>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker.UI")
        .Base<Component>()
        .Field("showExternalOfferWallButton", &TabPanel::showExternalOfferWallButton_)
        .Field("openButton", &TabPanel::openButton_);
}

void TabPanel::Init(Action<TabPanel&> onClick, bool enable, Color selectedColor, Color unselectedColor) {
    selectedColor_ = selectedColor;
    unselectedColor_ = unselectedColor;
    openButton_->Owner().SetActive(enable);
    canvasGroup_ = Owner().GetOrAddComponent<CanvasGroup>();
    elementSet_ = Owner().GetComponentInChildren<ElementSet>(true);
    // The handler is given this panel, so one function can serve all the tabs.
    openButton_->onClick.Subscribe(Guard(this, [this, onClick = std::move(onClick)] { onClick(*this); }));
    // Has to come last: it paints the header button with the stored color and writes to the canvas
    // group found above.
    Hide();
}

void TabPanel::SetShown(bool shown) {
    // The header button needs an `Image` on its own object. It is tinted separately because the
    // canvas group sits on the tab.
    openButton_->Owner().GetComponent<Image>()->SetColor(shown ? selectedColor_ : unselectedColor_);
    canvasGroup_->SetAlpha(shown ? 1 : 0);
    canvasGroup_->SetBlocksPointer(shown);
    canvasGroup_->SetInteractable(shown);
}

// ---- ProgressTrackerWindow

void ProgressTrackerWindow::Describe(TypeBuilder<ProgressTrackerWindow>& type) {
    type.Namespace("QuenvarFramework.ProgressTracker.UI")
        .Base<Window>()
        .Field("achievementsPanel", &ProgressTrackerWindow::achievementsPanel_)
        .Field("questsPanel", &ProgressTrackerWindow::questsPanel_)
        .Field("offerWallPanel", &ProgressTrackerWindow::offerWallPanel_)
        .Field("externalOfferWallButton", &ProgressTrackerWindow::externalOfferWallButton_)
        .Field("loadingIcon", &ProgressTrackerWindow::loadingIcon_)
        .Field("selectedColor", &ProgressTrackerWindow::selectedColor_)
        .Field("unselectedColor", &ProgressTrackerWindow::unselectedColor_)
        .Field("closeReconnectButton", &ProgressTrackerWindow::closeReconnectButton_);
}

void ProgressTrackerWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    loadingIcon_->SetAlpha(1);
    // Hiding a tab only changes its canvas group, so an object left inactive in the template would
    // stay invisible even after `Show`.
    for (const Ref<TabPanel>& panel : {questsPanel_, achievementsPanel_, offerWallPanel_})
        panel->Owner().SetActive(true);
    loadingIcon_->Owner().SetActive(true);

    // When the application resumes, an open window goes through its opening again with the same
    // tracker. This may also switch it to a tab where a reward now waits.
    App<>::Core()->Boot()->OnResumed().Subscribe(Guard(this, [this] {
        if (IsShown())
            OnStartShowing(Arguments());
    }));
    closeReconnectButton_->onClick.Subscribe(Bind(this, &ProgressTrackerWindow::Hide));
    // Requested here, ahead of any showing, because `Reload` needs the result: before its `Init` a
    // tab has neither a canvas group nor an element set.
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &ProgressTrackerWindow::InitTabs));
    loading_ = true;
}

void ProgressTrackerWindow::InitTabs() {
    offerWall_ = App<>::Core()->GetModule<ICustomOfferWall>();
    const Action<TabPanel&> onClick = Bind(this, &ProgressTrackerWindow::OnTabPanelClick);
    achievementsPanel_->Init(onClick, true, selectedColor_, unselectedColor_);
    questsPanel_->Init(onClick, true, selectedColor_, unselectedColor_);
    // Without an offer wall module this tab gets no header button. Nothing else in the class
    // selects it first, so `RefreshOffers` is not reached with an empty `offerWall_`.
    offerWallPanel_->Init(onClick, static_cast<bool>(offerWall_), selectedColor_, unselectedColor_);
}

void ProgressTrackerWindow::OnStartShowing(const Ref<IProgressTracker>& progressTracker) {
    // Opened during the start-up, it shows its loading icon until there are tabs and records.
    App<>::WaitForState(AppState::ModulesInitialized,
                        Guard(this, [this, progressTracker] { Reload(progressTracker); }));
}

void ProgressTrackerWindow::Reload(const Ref<IProgressTracker>& progressTracker) {
    // Reopening the window quickly does not ask for the credits each time: after a refresh at
    // second 100, a showing at 103 skips it and one at 106 refreshes again.
    if (Time::UnscaledElapsed() - lastRefreshTime_ > MinSecondsBetweenBalanceRefreshes) {
        lastRefreshTime_ = Time::UnscaledElapsed();
        progressTracker->RefreshCredits();
    }
    // Subscribing on every showing would add the handlers again and repeat each refill and error
    // message. The tracker of the first showing therefore stays the one in use.
    if (!progressTracker_)
        Connect(progressTracker);
    OnTabPanelClick(*GetTabToShow());
}

void ProgressTrackerWindow::Connect(const Ref<IProgressTracker>& progressTracker) {
    progressTracker_ = progressTracker;
    progressTracker_->OnClaimError().Subscribe(
        Guard(this, [](const ErrorPtr&) { App<>::Core()->WindowsManager()->Show<PopUpWindow>("generic_error"); }));
    // These refills run whether or not their tab is the visible one.
    progressTracker_->OnAchievementUpdated().Subscribe(Guard(this, [this](const auto&) { RefreshAchievements(); }));
    progressTracker_->OnQuestUpdated().Subscribe(Guard(this, [this](const auto&) { RefreshQuests(); }));
}

// A waiting reward outranks the remembered tab: if the quests were open last but only an
// achievement can be claimed, the achievements open. Needs `progressTracker_`, so `Connect` must
// have run.
Ref<TabPanel> ProgressTrackerWindow::GetTabToShow() const {
    if (const RewardAvailability reward = progressTracker_->IsAnyRewardAvailable())
        return reward.quest ? questsPanel_ : achievementsPanel_;
    return activeTabPanel_ ? activeTabPanel_ : achievementsPanel_;
}

void ProgressTrackerWindow::OnTabPanelClick(TabPanel& tabPanel) {
    // The old tab is hidden before the new one is shown. In the other order, choosing the open tab
    // again would leave it hidden.
    if (activeTabPanel_)
        activeTabPanel_->Hide();
    // The button depends on `IOfferWall`, a different contract from the `ICustomOfferWall` that
    // fills the offers tab, so either can be there without the other.
    externalOfferWallButton_->SetActive(tabPanel.ShowExternalOfferWallButton() &&
                                        App<>::Core()->GetModule<IOfferWall>());
    activeTabPanel_ = &tabPanel;
    tabPanel.Show();

    if (activeTabPanel_ == achievementsPanel_)
        RefreshAchievements();
    else if (activeTabPanel_ == questsPanel_)
        RefreshQuests();
    else
        RefreshOffers();
}

// Does not set `loading_`, so an update replaces the list without bringing the loading icon back.
// The first refill to finish ends the loading that `Init` began.
void ProgressTrackerWindow::RefreshAchievements() {
    progressTracker_->GetAchievements().Done(Guard(this, [this](const std::vector<AchievementItem>& items) {
        achievementsPanel_->GetElementSet()->SetUp<AchievementView>(items);
        loading_ = false;
    }));
}

void ProgressTrackerWindow::RefreshQuests() {
    progressTracker_->GetQuests().Done(Guard(this, [this](const std::vector<QuestItem>& items) {
        questsPanel_->GetElementSet()->SetUp<QuestView>(items);
        loading_ = false;
    }));
}

// Unlike the other two refills, this one empties the list and lights the icon first, so that old
// offers are not on view while new ones are fetched.
void ProgressTrackerWindow::RefreshOffers() {
    loading_ = true;
    offerWallPanel_->GetElementSet()->Clear();
    offerWall_->FetchOffersData().Done(Guard(this, [this] {
        offerWallPanel_->GetElementSet()->SetUp<OfferView>(offerWall_->GetOffers());
        loading_ = false;
    }));
}

void ProgressTrackerWindow::OnFrame() {
    if (IsShown())
        loadingIcon_->SetAlpha(
            Lerp(loadingIcon_->Alpha(), loading_ ? 1.0F : 0.0F, LoadingFadeSpeed * Time::UnscaledDelta()));
}

} // namespace QuenvarFramework
