#pragma once

#include "QuenvarFramework.Core/Contracts/ILeaderboard.h"
#include "QuenvarFramework.Core/Pools/SimplePool.h"

namespace Platform {
struct LeaderboardRow;
}

namespace QuenvarFramework {

class INetworkManager;
struct PlayfabLeaderboardConfig;

/// One player statistic of the backend, as a leaderboard. A score travels with its first three digits and its length.
///
/// Own it through a `std::shared_ptr`: a request under way keeps it alive, so that its promise settles even if the
/// module has dropped the board meanwhile. A row stays as it is for as long as anybody holds it.
class PlayfabLeaderboard final : public ILeaderboard, public std::enable_shared_from_this<PlayfabLeaderboard> {
public:
    /// Without a `scoreHandler` nothing is posted.
    PlayfabLeaderboard(std::shared_ptr<const PlayfabLeaderboardConfig> config, Ref<INetworkManager> network,
                       Delegate<BigNumber()> scoreHandler);

    std::string GetId() const override;
    std::string GetTitle() const override;

    /// Of several answers the last to arrive stays in the buffer; a failure leaves the buffer as it is.
    IPromise<std::vector<Entry>> FetchEntries(bool isFriendsOnly) override;
    const std::vector<Entry>& GetPlayers() const override { return leaderboardBuffer_; }
    bool EntriesInSync() const override { return entriesInSync_; }

    /// Rejects with the kind `NotFound` if the player has no score yet.
    IPromise<Entry> FetchPlayerEntry() override;
    Entry GetPlayerEntry() const override { return playerEntry_; }
    Event<>& OnPlayerEntryUpdated() override { return playerEntryUpdated_; }

    void TryPostScore() override;

    /// Resolves when the player's row has been fetched again.
    IPromise<> PostScore() override;

private:
    IPromise<> Post(const BigNumber& score);
    Entry MakeEntry(const Platform::LeaderboardRow& row);
    void ReturnUnusedEntries();

    Event<> playerEntryUpdated_;
    std::shared_ptr<const PlayfabLeaderboardConfig> config_;
    Ref<INetworkManager> network_;
    Delegate<BigNumber()> scoreHandler_;

    SimplePool<LeaderboardPlayerEntry> entryPool_;
    std::vector<Entry> takenEntries_;
    std::vector<Entry> leaderboardBuffer_;
    Entry playerEntry_;
    bool entriesInSync_ = false;

    /// Empty after a failed post, which may or may not have reached the backend.
    std::optional<BigNumber> lastPostedScore_ = BigNumber(0);
    double lastPostedScoreTime_ = 0;
};

} // namespace QuenvarFramework
