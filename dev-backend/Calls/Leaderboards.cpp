/*
 * Stores players' statistics and serves pages of the boards ranked by them. Each read loads the
 * whole ranking of one statistic, narrows it if need be, and lets Page cut out the wanted rows.
 * Profiles are looked up only for the rows on the page.
 */
#include "dev-backend/Calls/Calls.h"
#include "dev-backend/Players.h"

namespace DevBackend::Calls {
namespace {

struct Entry {
    std::string player;
    std::string socialId;
    int value;
};

/// Best first; of equal values, the one that entered the board first. Boards are never reset, so `Version` is not read.
std::vector<Entry> Ranking(Context& context, const Input& request) {
    auto row = context.db.Query("SELECT player, social_id, value FROM statistics JOIN players ON id = player "
                                "WHERE statistics.name = ? ORDER BY value DESC, statistics.rowid",
                                request["StatisticName"].Name());
    std::vector<Entry> ranking;
    while (row.executeStep())
        ranking.push_back({row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getInt()});
    return ranking;
}

int PageSize(const Input& request) {
    // Ten rows if the request names no number.
    return request["MaxResultsCount"].IntOr(10, 0, 100);
}

// Positions count from 0 within the ranking passed in, so on a friends' board they are ranks among
// friends. A start past the end gives an empty page.
json::object Page(Context& context, const std::vector<Entry>& ranking, std::size_t start, std::size_t size) {
    json::array rows;
    for (std::size_t position = start; position < std::min(start + size, ranking.size()); ++position) {
        const Entry& entry = ranking[position];
        const json::object profile = Profile(context, entry.player);
        rows.push_back(json::object{{"PlayFabId", entry.player},
                                    {"DisplayName", profile.at("DisplayName")},
                                    {"StatValue", entry.value},
                                    {"Position", position},
                                    {"Profile", profile}});
    }
    return {{"Leaderboard", std::move(rows)}};
}

} // namespace

json::object UpdatePlayerStatistics(Context& context, const Input& request) {
    for (const Input& statistic : request["Statistics"].Items())
        SetStatistic(context.db, context.player, statistic["StatisticName"].Name(), statistic["Value"].Int());
    return {};
}

json::object GetLeaderboard(Context& context, const Input& request) {
    return Page(context, Ranking(context, request), request["StartPosition"].IntOr(0, 0), PageSize(request));
}

json::object GetFriendLeaderboard(Context& context, const Input& request) {
    // A null account leaves the caller with only their own row.
    const SocialAccount* account = request["IncludeFacebookFriends"].Flag() ? LinkedSocialAccount(context) : nullptr;
    std::vector<Entry> ranking = Ranking(context, request);
    std::erase_if(ranking, [&](const Entry& entry) {
        const bool isFriend = account && std::ranges::count(account->friendIds, entry.socialId) > 0;
        return entry.player != context.player && !isFriend;
    });
    return Page(context, ranking, request["StartPosition"].IntOr(0, 0), PageSize(request));
}

json::object GetLeaderboardAroundPlayer(Context& context, const Input& request) {
    const std::vector<Entry> ranking = Ranking(context, request);
    // Cut to the board's length, so that the subtraction from `ranking.size()` below cannot wrap
    // around.
    const std::size_t size = std::min<std::size_t>(PageSize(request), ranking.size());
    const std::size_t position = std::ranges::find(ranking, context.player, &Entry::player) - ranking.begin();
    // A player without a value on this board gets no rows.
    if (position == ranking.size())
        return Page(context, ranking, 0, 0);
    // Puts the player mid-page, but keeps the page full at both ends. With 50 entries and a size
    // of 10, position 48 gives 43, which is then cut to 40 for rows 40 to 49; position 2 gives 0
    // instead of wrapping below it.
    const std::size_t centred = position - std::min(position, size / 2);
    return Page(context, ranking, std::min(centred, ranking.size() - size), size);
}

} // namespace DevBackend::Calls
