/*
 * Shows leaderboards as toolbar tabs, with a scrolling list for the selected board and a separate
 * row for the player. Selecting a tab leads to `DisplayLeaderboard`, which shows the rows a board
 * already holds or fetches them, while a switch between global and friends fetches for every tab.
 * Answers arrive later, so they are matched against the selected tab before they are drawn.
 * Showing subscribes to each board's player entry and hiding ends that.
 */
#include "QuenvarFramework.Utils/Cloud/LeaderboardWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IFacebookCloudAuthentication.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Cloud/LeaderboardViews.h"
#include "QuenvarFramework.Utils/Lists/InfiniteElementSet.h"
#include "QuenvarFramework.Utils/Lists/Toolbar.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

// Joins a board to its toolbar tab. A pending fetch holds the tab by shared pointer, so its
// counter outlives a rebuilt tab list.
class LeaderboardWindow::LeaderboardTab final : public ITab {
public:
    explicit LeaderboardTab(std::shared_ptr<ILeaderboard> board) : leaderboard(std::move(board)) {}

    std::string Name() const override { return App<>::Core()->Local()->GetText(leaderboard->GetTitle()); }
    std::shared_ptr<Sprite> Icon() const override { return nullptr; }

    const std::shared_ptr<ILeaderboard> leaderboard;

    /// Counts the list's fetches, so that a late answer for the other mode is not shown.
    int latestFetch = 0;
};

void LeaderboardWindow::Describe(TypeBuilder<LeaderboardWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("elements", &LeaderboardWindow::elements_)
        .Field("playerEntry", &LeaderboardWindow::playerEntry_)
        .Field("toolbar", &LeaderboardWindow::toolbar_)
        .Field("loadingPanel", &LeaderboardWindow::loadingPanel_)
        .Field("globalLeaderboardsButton", &LeaderboardWindow::globalLeaderboardsButton_)
        .Field("friendsOnlyLeaderboardButton", &LeaderboardWindow::friendsOnlyLeaderboardButton_);
}

void LeaderboardWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    globalLeaderboardsButton_->onClick.Subscribe(Guard(this, [this] { SetLeaderboardTypeAsFriendsOnly(false); }));
    friendsOnlyLeaderboardButton_->onClick.Subscribe(Guard(this, [this] { SetLeaderboardTypeAsFriendsOnly(true); }));
}

void LeaderboardWindow::OnStartShowing(const std::vector<std::shared_ptr<ILeaderboard>>& leaderboards) {
    // Each showing makes new tab objects, so an answer still under way from an earlier showing
    // equals no selected tab and is dropped.
    tabs_.clear();
    for (const std::shared_ptr<ILeaderboard>& leaderboard : leaderboards) {
        tabs_.push_back(std::make_shared<LeaderboardTab>(leaderboard));
        leaderboard->OnPlayerEntryUpdated().Resubscribe(Bind(this, &LeaderboardWindow::ShowPlayerEntry));
    }

    // The toolbar announces its selection in the set-up too, which must not fetch everything a second time.
    const Action<const int&> display = Bind(this, &LeaderboardWindow::DisplayLeaderboard);
    // The handler may still be in place from an earlier showing.
    toolbar_->SelectedTab().OnValueChanged().Unsubscribe(display);
    toolbar_->SetUp({tabs_.begin(), tabs_.end()}, 0);
    toolbar_->SelectedTab().OnValueChanged().Subscribe(display);
    // With the handler back in place, this is the selection that displays the first board.
    toolbar_->SetSelected(0);

    if (!App<>::Core()->GetModule<IFacebookCloudAuthentication>())
        friendsOnlyLeaderboardButton_->Owner().SetActive(false);
}

void LeaderboardWindow::OnStartHiding() {
    // `tabs_` is kept until the next showing, so the boards subscribed to in `OnStartShowing` can
    // still be reached here.
    for (const Tab& tab : tabs_)
        tab->leaderboard->OnPlayerEntryUpdated().Unsubscribe(Bind(this, &LeaderboardWindow::ShowPlayerEntry));
}

// Routines run after the scroll view's own step, so the rows never trail it by a frame.
Routine LeaderboardWindow::FollowScrolling() {
    // Ends by itself once the list is gone.
    while (elements_) {
        elements_->UpdateElements();
        co_await NextFrame();
    }
}

LeaderboardWindow::Tab LeaderboardWindow::SelectedTab() const {
    const int index = toolbar_->SelectedTab().Value();
    // With three tabs, an index of -1 or 3 gives null, which callers take as no selection.
    return index >= 0 && index < std::ssize(tabs_) ? tabs_[index] : nullptr;
}

// Ignores the index it is given and asks `SelectedTab`, which checks the range.
void LeaderboardWindow::DisplayLeaderboard(int) {
    // Comes first, so the row of the board shown before does not stay while this one loads.
    ShowPlayerEntry();
    const Tab tab = SelectedTab();
    if (!tab)
        return ShowRows({});

    ILeaderboard& leaderboard = *tab->leaderboard;
    // The answer is not used directly. `ShowPlayerEntry` reads the board selected by then, so a
    // switch of tabs in between cannot show the wrong board's entry.
    if (!leaderboard.GetPlayerEntry())
        leaderboard.FetchPlayerEntry().Done(Guard(this, [this](const ILeaderboard::Entry&) { ShowPlayerEntry(); }));
    // Held rows are reused only if there are some and they are in sync, so a board with no rows is
    // fetched at each selection.
    if (leaderboard.GetPlayers().empty() || !leaderboard.EntriesInSync())
        FetchEntries(tab);
    else
        ShowRows(leaderboard.GetPlayers());
}

// Every board's update calls this, whichever tab is open, so it always reads the selected board
// and hides the row if there is no entry.
void LeaderboardWindow::ShowPlayerEntry() {
    const Tab tab = SelectedTab();
    const ILeaderboard::Entry entry = tab ? tab->leaderboard->GetPlayerEntry() : nullptr;
    playerEntry_->Owner().SetActive(entry != nullptr);
    if (entry)
        playerEntry_->SetUp(entry);
}

void LeaderboardWindow::ShowRows(const std::vector<ILeaderboard::Entry>& rows) {
    loadingPanel_->SetActive(false);
    elements_->SetUp<LeaderboardEntryView>(rows);
    // Places the rows now and does not leave them to the next step of `FollowScrolling`.
    elements_->UpdateElements();
}

void LeaderboardWindow::FetchEntries(const Tab& tab) {
    // A change of mode fetches for all tabs, but only the selected one may clear the list and show
    // the loading panel.
    if (tab == SelectedTab()) {
        elements_->Clear();
        loadingPanel_->SetActive(true);
    }
    // The number is taken before the request starts. If a global fetch has number 1 and a friends
    // fetch then takes 2, a late answer to the first finds 2 in the tab and is dropped.
    const auto onRows = [this, tab, fetch = ++tab->latestFetch](const std::vector<ILeaderboard::Entry>& rows) {
        if (tab == SelectedTab() && fetch == tab->latestFetch)
            ShowRows(rows);
    };
    tab->leaderboard->FetchEntries(isCurrentlyFriendsOnly_).Done(Guard(this, onRows));
}

void LeaderboardWindow::SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly) {
    isCurrentlyFriendsOnly_ = isFriendsOnly;
    const auto facebook = App<>::Core()->GetModule<IFacebookCloudAuthentication>();
    // The module is used only for the friends' mode, so the global one works without it. For an
    // account not yet linked, the fetch waits until linking resolves.
    if (isFriendsOnly && !facebook->IsLinked())
        facebook->LinkAccount().Done(Guard(this, [this](const auto&) { UpdateLeaderboards(); }));
    else
        UpdateLeaderboards();
}

void LeaderboardWindow::UpdateLeaderboards() {
    // Only the button that leads to the other mode is shown.
    globalLeaderboardsButton_->Owner().SetActive(isCurrentlyFriendsOnly_);
    friendsOnlyLeaderboardButton_->Owner().SetActive(!isCurrentlyFriendsOnly_);
    // The rows each board holds belong to the mode just left, so every tab is fetched again and
    // not only the open one.
    for (const Tab& tab : tabs_)
        FetchEntries(tab);
}

} // namespace QuenvarFramework
