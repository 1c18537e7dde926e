/*
 * Keeps the server's latest data on the daily raffle and derives the state, the time and the
 * tickets left from it. Each operation calls a cloud script, lets FailureOf turn a failed call or
 * a refusal into a rejection, and otherwise stores the reply before it resolves. TakeData replaces
 * the data together with the moment of its arrival, on which Now relies; UpdateData also tells the
 * listeners.
 */
#include "VantrelSDK/Lotteries/DailyLotteryHandler.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"

namespace VantrelSDK {
namespace {

constexpr std::int64_t SecondsPerDay = 86'400;

struct RegisterTicketResponse : Response {
    static void Describe(TypeBuilder<RegisterTicketResponse>& type) {
        type.Base<Response>().Field("data", &RegisterTicketResponse::data);
    }

    std::optional<DailyLotteryData> data;
};

/// Null if the call has succeeded.
template <class Reply>
ErrorPtr FailureOf(const CloudScriptResult<Reply>& result) {
    // The call's own code comes first, because the reply is only worth reading if the call went
    // through.
    if (result.code != CloudScriptResponseCode::OK)
        return MakeError(ErrorKind::InvalidOperation, EnumName(result.code));
    // A reply type that is not derived from Response need not have Accepted, so the question is
    // compiled only for those that are.
    if constexpr (std::derived_from<Reply, Response>) {
        if (!result.reply.Accepted())
            return MakeError(result.reply.error);
    }
    return nullptr;
}

float RealTime() {
    return static_cast<float>(Time::UnscaledElapsed());
}

} // namespace

// Without tickets there is nothing to wait for or claim, so a raffle time that has passed is only
// moved on, in the local data. If it passed two and a half days ago, three calls bring it into the
// future.
DailyLotteryState DailyLotteryHandler::State() {
    if (data_.tickets.empty()) {
        if (IsCurrentRaffleEnded())
            data_.nextRaffleTimestamp = SaturatingAdd(data_.nextRaffleTimestamp, SecondsPerDay);
        return DailyLotteryState::AcceptingTickets;
    }
    // Both are needed: a raffle that is over but whose reward is not ready is still judged by the
    // tickets left.
    if (IsCurrentRaffleEnded() && data_.rewardIsReady)
        return DailyLotteryState::ReadyToClaimReward;
    return GetAvaialbleTicketAmountLeft() > 0 ? DailyLotteryState::AcceptingTickets
                                              : DailyLotteryState::WaitingForRaffleResults;
}

std::int64_t DailyLotteryHandler::Now() const {
    // Whole seconds only: if the data said 1000 and arrived at real time 20.0, then at 32.7 the
    // result is 1012.
    return SaturatingAdd(data_.now, static_cast<std::int64_t>(RealTime() - secondsSinceLastServerTimeReceived_));
}

Duration DailyLotteryHandler::TimeUntil(std::int64_t timestamp) const {
    return Duration::FromSeconds(static_cast<double>(timestamp) - static_cast<double>(Now()));
}

Duration DailyLotteryHandler::GetTimeTillNextRaffle() const {
    // Zero without data, which makes FetchLotteryData ask the server.
    return hasData_ ? TimeUntil(data_.nextRaffleTimestamp) : Duration();
}

int DailyLotteryHandler::GetAvaialbleTicketAmountLeft() const {
    return SaturatingSubtract(GetConfig().maximumTicketsPerRaffle, static_cast<int>(data_.tickets.size()));
}

const std::vector<Ticket>& DailyLotteryHandler::GetCurrentTickets() const {
    // Only logs; the caller still gets a valid, empty list.
    if (!hasData_)
        Log::Error("Do FetchLotterySummary first, no data available");
    return data_.tickets;
}

std::optional<DailyRaffleHistory> DailyLotteryHandler::GetLastRaffle() const {
    if (data_.raffleHistory.empty())
        return std::nullopt;
    return data_.raffleHistory.back();
}

IPromise<> DailyLotteryHandler::RegisterTicket(std::vector<int> numbers) {
    const auto registered = Promise<>::Create();
    Scripts()
        ->ExecuteCloudScript<RegisterTicketResponse>("RegisterDailyLottery", Ticket{0, std::move(numbers)}, true)
        .Done(Guard(this, [this, registered](const CloudScriptResult<RegisterTicketResponse>& result) {
            if (const ErrorPtr failure = FailureOf(result))
                return registered.Reject(failure);
            // Stored before the promise resolves, so its listeners already see the new tickets. A
            // reply without data still resolves, but changes nothing.
            UpdateData(result.reply.data);
            registered.Resolve();
        }));
    return registered;
}

IPromise<DailyRaffleResult> DailyLotteryHandler::ClaimReward() {
    const auto claimed = Promise<DailyRaffleResult>::Create();
    Scripts()
        ->ExecuteCloudScript<DailyLotteryRewardResponse>("ClaimDailyLotteryReward", nullptr, true)
        .Done(Guard(this, [this, claimed](const CloudScriptResult<DailyLotteryRewardResponse>& result) {
            if (const ErrorPtr failure = FailureOf(result))
                return claimed.Reject(failure);
            const DailyLotteryRewardResponse& reply = result.reply;
            // The balance goes first, so listeners to the data event, which UpdateData raises,
            // find the prize already passed on.
            TakeBalance(reply.wallet);
            UpdateData(reply.data);
            claimed.Resolve({reply.raffle.numbers, reply.ticketResults, reply.totalReward, reply.raffle.timestamp});
        }));
    return claimed;
}

IPromise<> DailyLotteryHandler::FetchLotteryData() {
    if (GetTimeTillNextRaffle() > Duration())
        return Promise<>::Resolved();
    const auto fetched = Promise<>::Create();
    Scripts()
        ->ExecuteCloudScript<DailyLotteryData>("GetDailyLotteryData")
        .Done(Guard(this, [this, fetched](const CloudScriptResult<DailyLotteryData>& result) {
            if (const ErrorPtr failure = FailureOf(result))
                return fetched.Reject(failure);
            // TakeData and not UpdateData, so the event stays silent.
            TakeData(result.reply);
            fetched.Resolve();
        }));
    return fetched;
}

void DailyLotteryHandler::TakeData(const DailyLotteryData& data) {
    data_ = data;
    hasData_ = true;
    // Must be set with data_: Now adds the time since this moment to the server time in the data.
    secondsSinceLastServerTimeReceived_ = RealTime();
}

void DailyLotteryHandler::UpdateData(const std::optional<DailyLotteryData>& data) {
    if (!data)
        return;
    TakeData(*data);
    onDataUpdated_.Raise();
}

} // namespace VantrelSDK
