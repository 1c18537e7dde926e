#pragma once

#include "QuenvarFramework.Core/SharedData/LeaderboardPlayerEntry.h"

namespace QuenvarFramework {

/// One leaderboard of the backend.
class ILeaderboard {
public:
    static void Describe(TypeBuilder<ILeaderboard>& type);

    virtual ~ILeaderboard() = default;

    using Entry = std::shared_ptr<LeaderboardPlayerEntry>;

    /// Whether the player's own row has not changed since the list was fetched.
    virtual bool EntriesInSync() const = 0;
    virtual Event<>& OnPlayerEntryUpdated() = 0;

    /// The name of its statistic.
    virtual std::string GetId() const = 0;

    /// A localization key.
    virtual std::string GetTitle() const = 0;

    virtual IPromise<std::vector<Entry>> FetchEntries(bool isFriendsOnly) = 0;

    /// The rows fetched last.
    virtual const std::vector<Entry>& GetPlayers() const = 0;

    /// Null until it has been fetched.
    virtual Entry GetPlayerEntry() const = 0;
    virtual IPromise<Entry> FetchPlayerEntry() = 0;

    /// Posts if the posting interval has passed and the score has changed.
    virtual void TryPostScore() = 0;
    virtual IPromise<> PostScore() = 0;
};

} // namespace QuenvarFramework
