/*
 * Describes to reflection the records that the lottery scripts exchange with the client, and works
 * out how long an instant lottery stays locked. Replies build on Response, whose code decides
 * whether the server accepted the request. The daily records nest: a history entry holds a raffle
 * and the results of its tickets, and DailyLotteryData holds those entries beside the tickets for
 * the next raffle.
 */
#include "VantrelSDK/Lotteries/LotteryRecords.h"

#include "VantrelSDK/Lotteries/Lottery.h"
#include "engine/reflection/TypeBuilder.h"

namespace VantrelSDK {
namespace {

constexpr std::string_view Models = "VantrelSDK.Lottery.Models";

} // namespace

// Accepted() is worked out from `code` and is no field of its own. As `code` starts at 0, a reply
// that brings none does not count as accepted.
void Response::Describe(TypeBuilder<Response>& type) {
    type.Namespace(Models).Field("code", &Response::code).Field("error", &Response::error);
}

void Ticket::Describe(TypeBuilder<Ticket>& type) {
    type.Namespace(Models).Field("id", &Ticket::id).Field("numbers", &Ticket::numbers);
}

void TicketResult::Describe(TypeBuilder<TicketResult>& type) {
    type.Namespace(Models)
        .Field("ticket", &TicketResult::ticket)
        .Field("numbersGuessed", &TicketResult::numbersGuessed)
        .Field("reward", &TicketResult::reward);
}

void DailyRaffle::Describe(TypeBuilder<DailyRaffle>& type) {
    type.Namespace(Models)
        .Field("id", &DailyRaffle::id)
        .Field("numbers", &DailyRaffle::numbers)
        .Field("timestamp", &DailyRaffle::timestamp);
}

void DailyRaffleHistory::Describe(TypeBuilder<DailyRaffleHistory>& type) {
    type.Namespace(Models)
        .Field("id", &DailyRaffleHistory::id)
        .Field("ticketResults", &DailyRaffleHistory::ticketResults)
        .Field("raffle", &DailyRaffleHistory::raffle);
}

void DailyLotteryData::Describe(TypeBuilder<DailyLotteryData>& type) {
    type.Namespace(Models)
        .Field("nextRaffleId", &DailyLotteryData::nextRaffleId)
        .Field("tickets", &DailyLotteryData::tickets)
        .Field("raffleHistory", &DailyLotteryData::raffleHistory)
        .Field("nextRaffleTimestamp", &DailyLotteryData::nextRaffleTimestamp)
        .Field("rewardIsReady", &DailyLotteryData::rewardIsReady)
        .Field("now", &DailyLotteryData::now);
}

// The base adds `code` and `error`. `data` and `wallet` are optional, so that a reply without them
// can be told from one that brings zeros.
void DailyLotteryRewardResponse::Describe(TypeBuilder<DailyLotteryRewardResponse>& type) {
    type.Namespace(Models)
        .Base<Response>()
        .Field("data", &DailyLotteryRewardResponse::data)
        .Field("totalReward", &DailyLotteryRewardResponse::totalReward)
        .Field("ticketResults", &DailyLotteryRewardResponse::ticketResults)
        .Field("raffle", &DailyLotteryRewardResponse::raffle)
        .Field("wallet", &DailyLotteryRewardResponse::wallet);
}

void InstantLotteryState::Describe(TypeBuilder<InstantLotteryState>& type) {
    type.Namespace(Models)
        .Field("attemptsMade", &InstantLotteryState::attemptsMade)
        .Field("unlockTimestamp", &InstantLotteryState::unlockTimestamp)
        .Field("id", &InstantLotteryState::id)
        .Field("conditionCounter", &InstantLotteryState::conditionCounter);
}

// The daily handler supplies the server's clock for instant lotteries too. With an unlock at 1000,
// a clock at 940 gives 60 seconds; at 1010 the difference of -10 is raised to zero.
Duration InstantLotteryState::GetCooldown() const {
    return std::max(Lottery::Daily().TimeUntil(unlockTimestamp), Duration());
}

// Only the order ties these names to the enumerators, so a new one must go in at the same place in
// both lists.
void Describe(EnumBuilder<LotteryResultType>& type) {
    type.Values({"Success", "ConnectionError", "UnknownError", "InvalidRequest"});
}

} // namespace VantrelSDK
