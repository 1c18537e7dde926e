/*
 * Posts the player's score to one backend statistic and reads its rows back. `TryPostScore` holds
 * back by time and by change, while `PostScore` sends at once; both use `Post`, which fetches the
 * player's row again before its promise resolves. Rows are pooled: a successful fetch takes back
 * those that nobody else holds, then fills rows in `MakeEntry`. Callbacks capture
 * `shared_from_this()`, so a `shared_ptr` must own the board before its first request.
 */
#include "QuenvarFramework.Playfab/Leaderboards/PlayfabLeaderboard.h"

#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Playfab/CallBackend.h"
#include "QuenvarFramework.Playfab/Leaderboards/LeaderboardsConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace QuenvarFramework {
using namespace Platform;
namespace {

// Used both to pack a score for posting and to unpack it on reading; the two must agree, or scores
// come back changed.
constexpr int ScorePrecision = 3;
constexpr int MostRows = 100;

} // namespace

PlayfabLeaderboard::PlayfabLeaderboard(std::shared_ptr<const PlayfabLeaderboardConfig> config,
                                       Ref<INetworkManager> network, Delegate<BigNumber()> scoreHandler)
    : config_(std::move(config)), network_(std::move(network)), scoreHandler_(std::move(scoreHandler)),
      entryPool_([] { return std::make_shared<LeaderboardPlayerEntry>(); }) {}

std::string PlayfabLeaderboard::GetId() const {
    return config_->id;
}

std::string PlayfabLeaderboard::GetTitle() const {
    return config_->titleKey;
}

// ---- Posting

void PlayfabLeaderboard::TryPostScore() {
    // The time is tested first, so that the score is not computed in between. After a post at 100
    // with a frequency of 60, the next can go out at 160.
    if (!scoreHandler_ || Time::Elapsed() - lastPostedScoreTime_ < config_->scorePostFrequency)
        return;
    const BigNumber score = scoreHandler_();
    // Before the first post there is no last score, which equals none. An unchanged score does not
    // restart the interval, so a later change goes out without delay.
    if (lastPostedScore_ == score)
        return;
    // Set before the outcome is known: a failed post also waits out the interval before the next
    // try.
    lastPostedScoreTime_ = Time::Elapsed();
    Post(score);
}

IPromise<> PlayfabLeaderboard::PostScore() {
    // Neither tests nor restarts the interval, and sends an unchanged score too. Without a score
    // handler there is nothing to send, which counts as success.
    return scoreHandler_ ? Post(scoreHandler_()) : Promise<>::Resolved();
}

IPromise<> PlayfabLeaderboard::Post(const BigNumber& score) {
    // Noted before the answer arrives, so that `TryPostScore` does not send the same score again
    // meanwhile.
    lastPostedScore_ = score;
    const auto result = Promise<>::Create();
    const auto onResult = [self = shared_from_this(), result](const EmptyResult& answer) {
        Log::Info("PLAYFAB: Score posted: " + ToJson(answer));
        // If this fetch fails, the promise is rejected although the score has been posted.
        self->FetchPlayerEntry().Then([result](const Entry&) { result.Resolve(); },
                                      [result](const ErrorPtr& error) { result.Reject(error); });
    };
    const auto onError = [self = shared_from_this(), score, result](const BackendError& error) {
        Log::Error("PLAYFAB: Score post failed: " + error.message);
        // Forgets the score so that it can be tried again, unless another has been sent since: if
        // 5 fails after 7 went out, 7 stays noted.
        if (self->lastPostedScore_ == score)
            self->lastPostedScore_.reset();
        result.Reject(MakeError(error.CodeName()));
    };
    // A refused request runs `onError` inside this call, so the promise may already be rejected
    // when it is returned.
    CallBackend(UpdatePlayerStatisticsRequest{{{config_->id, score.ConvertToCompressedInt(ScorePrecision)}}}, onResult,
                onError);
    return result;
}

// ---- Reading

IPromise<std::vector<ILeaderboard::Entry>> PlayfabLeaderboard::FetchEntries(bool isFriendsOnly) {
    const auto result = Promise<std::vector<Entry>>::Create();
    const auto onResult = [self = shared_from_this(), result](const LeaderboardResult& answer) {
        // The buffer must let go of its rows first, or they would count as in use and not be taken
        // back.
        self->leaderboardBuffer_.clear();
        self->ReturnUnusedEntries();
        for (const LeaderboardRow& row : answer.leaderboard)
            self->leaderboardBuffer_.push_back(self->MakeEntry(row));
        result.Resolve(self->leaderboardBuffer_);
        self->entriesInSync_ = true;
    };
    const auto onError = [result](const BackendError& error) {
        Log::Error("PLAYFAB: Cannot get leaderboard: " + error.ToString());
        result.Reject(MakeError(error.message));
    };

    // A configured 250 asks for 100 rows, a configured 20 for 20.
    const int rows = std::min(config_->maxResultsCount, MostRows);
    if (isFriendsOnly) {
        CallBackend(GetFriendLeaderboardRequest{.statisticName = config_->id,
                                                .maxResultsCount = rows,
                                                .includeFacebookFriends = true},
                    onResult, onError);
    } else {
        CallBackend(GetLeaderboardRequest{.statisticName = config_->id, .maxResultsCount = rows}, onResult, onError);
    }
    return result;
}

IPromise<ILeaderboard::Entry> PlayfabLeaderboard::FetchPlayerEntry() {
    const auto result = Promise<Entry>::Create();
    const auto onResult = [self = shared_from_this(), result](const LeaderboardResult& answer) {
        // Leaves the previous player row in place and raises no event.
        if (answer.leaderboard.empty())
            return result.Reject(MakeError(ErrorKind::NotFound, ""));
        // `playerEntry_` still holds the previous row here, so that row is taken back by a later
        // fetch at the earliest.
        self->ReturnUnusedEntries();
        self->playerEntry_ = self->MakeEntry(answer.leaderboard.front());
        result.Resolve(self->playerEntry_);
        // The player's row is now newer than the list, until `FetchEntries` succeeds again.
        self->entriesInSync_ = false;
        self->playerEntryUpdated_.Raise();
    };
    const auto onError = [result](const BackendError& error) {
        Log::Error("PLAYFAB: Cannot get player leaderboard entry: " + error.ToString());
        result.Reject(MakeError(ErrorKind::NotFound, error.message));
    };
    // One row around the player is the player's own, hence `front()` above.
    CallBackend(GetLeaderboardAroundPlayerRequest{.statisticName = config_->id, .maxResultsCount = 1}, onResult,
                onError);
    return result;
}

ILeaderboard::Entry PlayfabLeaderboard::MakeEntry(const LeaderboardRow& row) {
    const Entry entry = takenEntries_.emplace_back(entryPool_.Take());
    // Without a picture the avatar is left alone. It is empty even in a reused row, as returning
    // to the pool clears it.
    if (row.profile && !row.profile->avatarUrl.empty())
        entry->avatar = network_->DownloadImage(row.profile->avatarUrl);
    entry->valueIcon = config_->valueIcon.IsEmpty() ? nullptr : config_->valueIcon.Value();
    entry->score = BigNumber::FromCompressedInt(row.statValue, ScorePrecision);
    entry->displayName = row.displayName;
    // The backend counts from 0, so its 0 becomes rank 1. Widening before the addition keeps the
    // largest `int` from overflowing.
    entry->position = std::int64_t{row.position} + 1;
    return entry;
}

void PlayfabLeaderboard::ReturnUnusedEntries() {
    // The pool and this list. Any further holder, such as a view, still shows the row.
    constexpr long Bookkeepers = 2;
    // The entry is taken by reference, as a copy would raise the count to 3 and no row would ever
    // be returned.
    std::erase_if(takenEntries_, [](const Entry& entry) {
        const bool isUnused = entry.use_count() == Bookkeepers;
        if (isUnused)
            entry->ReturnToPool();
        return isUnused;
    });
}

} // namespace QuenvarFramework
