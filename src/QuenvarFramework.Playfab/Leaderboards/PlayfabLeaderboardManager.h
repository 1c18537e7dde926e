#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudLeaderboards.h"
#include "QuenvarFramework.Core/Modules/BehaviourModule.h"

namespace QuenvarFramework {

class ICloudAuthentication;
class ScoresHandler;
struct LeaderboardsConfig;

/// Keeps the configured leaderboards of the logged-in player, and posts their changed scores while connected.
///
/// A logout or a new display name drops the boards. The next login or `GetLeaderboards` builds new ones, and until then
/// nothing is posted; so ask for the boards each time, and do not keep them.
class PlayfabLeaderboardManager final : public BehaviourModule, public ICloudLeaderboards {
public:
    static void Describe(TypeBuilder<PlayfabLeaderboardManager>& type);

    std::vector<std::shared_ptr<ILeaderboard>> GetLeaderboards() override;

    /// Rejects with the first post that fails.
    IPromise<> ForcePostAllScores() override;

private:
    void OnInit() override;
    void OnFrame() override;
    void BuildIfNeeded();

    Ref<ICloudAuthentication> auth_;
    std::shared_ptr<LeaderboardsConfig> config_;
    std::shared_ptr<ScoresHandler> scoresHandler_;
    std::vector<std::shared_ptr<ILeaderboard>> leaderboards_;
};

} // namespace QuenvarFramework
