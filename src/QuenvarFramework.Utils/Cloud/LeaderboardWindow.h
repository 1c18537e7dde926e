#pragma once

#include "QuenvarFramework.Core/Contracts/ILeaderboard.h"
#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace QuenvarFramework {

class InfiniteElementSet;
class LeaderboardEntryView;
class Toolbar;

/// One tab for each leaderboard, with the player's own row above the list, and a switch between everybody and the
/// player's friends, which is kept between showings. Switching to friends first links the social account if need be.
///
///     windows->Show<LeaderboardWindow>(leaderboards->GetLeaderboards());
class LeaderboardWindow : public WindowWithArgs<std::vector<std::shared_ptr<ILeaderboard>>> {
public:
    static void Describe(TypeBuilder<LeaderboardWindow>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    class LeaderboardTab;
    using Tab = std::shared_ptr<LeaderboardTab>;

    void OnEnable() override { StartRoutine(FollowScrolling()); }
    void OnStartShowing(const std::vector<std::shared_ptr<ILeaderboard>>& leaderboards) override;
    void OnStartHiding() override;
    Routine FollowScrolling();

    /// Null without leaderboards.
    Tab SelectedTab() const;

    void DisplayLeaderboard(int);
    void ShowPlayerEntry();
    void ShowRows(const std::vector<ILeaderboard::Entry>& rows);
    void FetchEntries(const Tab& tab);
    void SetLeaderboardTypeAsFriendsOnly(bool isFriendsOnly);
    void UpdateLeaderboards();

    Ref<InfiniteElementSet> elements_;
    Ref<LeaderboardEntryView> playerEntry_;
    Ref<Toolbar> toolbar_;
    Ref<SceneObject> loadingPanel_;
    Ref<Button> globalLeaderboardsButton_;
    Ref<Button> friendsOnlyLeaderboardButton_;
    std::vector<Tab> tabs_;
    bool isCurrentlyFriendsOnly_ = false;
};

} // namespace QuenvarFramework
