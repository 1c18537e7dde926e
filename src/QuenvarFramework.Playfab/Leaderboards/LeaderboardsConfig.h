#pragma once

#include "QuenvarFramework.Core/Links/AssetLinks.h"
#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "QuenvarFramework.Core/Numbers/BigNumber.h"

namespace QuenvarFramework {

/// Where the scores come from: a record that the host subclasses. Both the test and the getter may run in every frame,
/// so keep them cheap. `id` is a leaderboard's statistic.
class ScoresHandler : public Asset {
public:
    static void Describe(TypeBuilder<ScoresHandler>& type);

    virtual Delegate<BigNumber()> GetScoreForLeaderboard(const std::string& id) = 0;
    virtual bool CanPostScore(const std::string& id) = 0;
};

struct PlayfabLeaderboardConfig : Asset {
    static void Describe(TypeBuilder<PlayfabLeaderboardConfig>& type);

    /// Shown beside every score.
    SpriteLink valueIcon;
    std::string titleKey;

    /// The name of the backend's player statistic.
    std::string id;

    /// A list never has more than 100 rows.
    int maxResultsCount = 100;

    /// The least time between two posts, in seconds of game time.
    int scorePostFrequency = 60;
};

class PlayfabLeaderboardConfigLink : public LinkTo<PlayfabLeaderboardConfig> {};
class ScoresHandlerLink : public LinkTo<ScoresHandler> {};

struct LeaderboardsConfig : ModuleConfig {
    static void Describe(TypeBuilder<LeaderboardsConfig>& type);

    /// In the order in which they are shown.
    std::vector<PlayfabLeaderboardConfigLink> leaderboards;

    /// Without one the boards can be read, and nothing is posted.
    ScoresHandlerLink scoresHandler;
};

} // namespace QuenvarFramework
