#pragma once

#include "VantrelSDK/Lotteries/LotteryHandler.h"

namespace VantrelSDK {

enum class DailyLotteryState { AcceptingTickets, WaitingForRaffleResults, ReadyToClaimReward };

/// The daily raffle: the server's last word on it, and the server's clock as estimated from that. Nothing polls.
///
/// An operation that the script refuses rejects with the script's message, and one whose call fails with the name of
/// the `CloudScriptResponseCode`. Neither changes anything.
class DailyLotteryHandler final : public LotteryHandler {
public:
    using LotteryHandler::LotteryHandler;

    /// A registration or a claim has replaced the data; a fetch does not raise it.
    Event<>& OnDataUdpated() { return onDataUpdated_; }

    /// While no ticket is held, each call moves a raffle time that has passed on by a day.
    DailyLotteryState State();

    /// The server's time in Unix seconds. The device's clock has no part in it.
    std::int64_t Now() const;

    /// From `Now` to a time on the server's clock; negative if that has passed.
    Duration TimeUntil(std::int64_t timestamp) const;

    bool IsCurrentRaffleEnded() const { return data_.nextRaffleTimestamp <= Now(); }
    Duration GetTimeTillNextRaffle() const;

    /// Negative if the server holds more than the configuration allows.
    int GetAvaialbleTicketAmountLeft() const;

    /// These two lists are the handler's own, so they show what later replies bring.
    const std::vector<Ticket>& GetCurrentTickets() const;
    const std::vector<DailyRaffleHistory>& GetHistory() const { return data_.raffleHistory; }

    std::optional<DailyRaffleHistory> GetLastRaffle() const;
    const DailyLotteryConfig& GetConfig() const { return config_->dailyLottery; }

    /// The script alone judges the numbers and the ticket limit.
    IPromise<> RegisterTicket(std::vector<int> numbers);
    IPromise<DailyRaffleResult> ClaimReward();

    /// Asks the server only if there is no data yet or the raffle time has come.
    IPromise<> FetchLotteryData();

private:
    void TakeData(const DailyLotteryData& data);
    void UpdateData(const std::optional<DailyLotteryData>& data);

    float secondsSinceLastServerTimeReceived_ = 0; ///< The engine's real time when `data_` arrived.
    Event<> onDataUpdated_;
    DailyLotteryData data_;
    bool hasData_ = false;
};

} // namespace VantrelSDK
