/*
 * Describes the leaderboard assets for reflection: the single board, the module's configuration
 * that links the boards, and the source of the scores. The configuration holds links to the other
 * two, not the assets themselves.
 */
#include "QuenvarFramework.Playfab/Leaderboards/LeaderboardsConfig.h"

namespace QuenvarFramework {

// Has no fields of its own to list; a subclass describes what it adds.
void ScoresHandler::Describe(TypeBuilder<ScoresHandler>& type) {
    type.Namespace("QuenvarFramework.Playfab");
}

void PlayfabLeaderboardConfig::Describe(TypeBuilder<PlayfabLeaderboardConfig>& type) {
    type.Namespace("QuenvarFramework.Playfab")
        .Field("valueIcon", &PlayfabLeaderboardConfig::valueIcon)
        .Field("titleKey", &PlayfabLeaderboardConfig::titleKey)
        .Field("id", &PlayfabLeaderboardConfig::id)
        .Field("maxResultsCount", &PlayfabLeaderboardConfig::maxResultsCount)
        .Field("scorePostFrequency", &PlayfabLeaderboardConfig::scorePostFrequency);
}

void LeaderboardsConfig::Describe(TypeBuilder<LeaderboardsConfig>& type) {
    // `Base` ties in the description of `ModuleConfig`, which the fields below only add to.
    type.Namespace("QuenvarFramework.Playfab")
        .Base<ModuleConfig>()
        .Field("leaderboards", &LeaderboardsConfig::leaderboards)
        .Field("scoresHandler", &LeaderboardsConfig::scoresHandler);
}

} // namespace QuenvarFramework
