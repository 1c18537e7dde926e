/*
 * Builds the player's leaderboards from the module's config, hands them out and posts their
 * scores. A login, OnInit and GetLeaderboards all lead to BuildIfNeeded, which fills the list only
 * while it is empty; a logout or a changed profile empties it. OnFrame tries a post on the boards
 * that the scores handler approves, while ForcePostAllScores posts to all of them at once.
 */
#include "QuenvarFramework.Playfab/Leaderboards/PlayfabLeaderboardManager.h"

#include "QuenvarFramework.Core/Contracts/ICloudAuthentication.h"
#include "QuenvarFramework.Playfab/Leaderboards/LeaderboardsConfig.h"
#include "QuenvarFramework.Playfab/Leaderboards/PlayfabLeaderboard.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

void PlayfabLeaderboardManager::Describe(TypeBuilder<PlayfabLeaderboardManager>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Base<BehaviourModule>()
        .Implements<ICloudLeaderboards>()
        .Declare(Configurable::Of<LeaderboardsConfig>())
        .Declare(DependsOnModules::Of<ICloudAuthentication>());
}

void PlayfabLeaderboardManager::OnInit() {
    auth_ = GetApp()->GetModule<ICloudAuthentication>();
    if (!auth_)
        return;
    const auto clear = Guard(this, [this](const auto&...) { leaderboards_.clear(); });
    auth_->OnLogin().Subscribe(Bind(this, &PlayfabLeaderboardManager::BuildIfNeeded));
    auth_->OnLogout().Subscribe(clear);
    auth_->OnProfileChanged().Subscribe(clear);
    // Building runs the host's scores handler, which must not hold the start-up back.
    RunLogged([this] {
        config_ = GetModuleConfig<LeaderboardsConfig>();
        BuildIfNeeded();
    });
}

void PlayfabLeaderboardManager::BuildIfNeeded() {
    // The test of config_ comes first because both pointers stay null when OnInit finds no
    // authentication module; auth_ is then not dereferenced. The last test keeps a repeated login
    // from adding the boards a second time.
    if (!config_ || !auth_->LoggedIn() || !leaderboards_.empty())
        return;
    scoresHandler_ = config_->scoresHandler.IsEmpty() ? nullptr : config_->scoresHandler.Value();
    for (const PlayfabLeaderboardConfigLink& link : config_->leaderboards) {
        const std::shared_ptr<PlayfabLeaderboardConfig> board = link.Value();
        if (!board) {
            Log::Error("PLAYFAB: There is no leaderboard at " + link.GetPath());
            continue;
        }
        // Without a scores handler the board gets a null delegate: it can still be read, but posts
        // nothing.
        leaderboards_.push_back(std::make_shared<PlayfabLeaderboard>(
            board, GetApp()->Net(), scoresHandler_ ? scoresHandler_->GetScoreForLeaderboard(board->id) : nullptr));
    }
}

std::vector<std::shared_ptr<ILeaderboard>> PlayfabLeaderboardManager::GetLeaderboards() {
    BuildIfNeeded();
    return leaderboards_;
}

IPromise<> PlayfabLeaderboardManager::ForcePostAllScores() {
    std::vector<IPromise<>> posts;
    for (const std::shared_ptr<ILeaderboard>& board : GetLeaderboards())
        posts.push_back(board->PostScore());
    return Promise<>::All(posts).Then(Guard(this, [this] {
        // Asks for the list again, since a logout or a new name during the posts may have replaced
        // the boards.
        for (const std::shared_ptr<ILeaderboard>& board : GetLeaderboards())
            board->FetchPlayerEntry();
    }));
}

void PlayfabLeaderboardManager::OnFrame() {
    if (!scoresHandler_ || !auth_ || !auth_->Connected().Value())
        return;
    // By index, since the host's code may log out.
    for (std::size_t i = 0; i < leaderboards_.size(); ++i) { // NOLINT(modernize-loop-convert)
        // The copied pointer keeps the board alive if CanPostScore empties the list.
        const std::shared_ptr<ILeaderboard> board = leaderboards_[i];
        if (scoresHandler_->CanPostScore(board->GetId()))
            board->TryPostScore();
    }
}

} // namespace QuenvarFramework
