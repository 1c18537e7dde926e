#pragma once

#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "VantrelSDK/FrameworkNames.h"
#include "engine/base/DateTime.h"

#include <optional>

// What the lottery scripts send and take. Times are Unix seconds on the server's clock.
namespace VantrelSDK {

/// The base of every reply that reports success.
struct Response {
    static void Describe(TypeBuilder<Response>& type);

    bool Accepted() const { return code == 200; }

    int code = 0;
    std::string error;
};

struct Ticket {
    static void Describe(TypeBuilder<Ticket>& type);

    int id = 0; ///< Given by the server.
    std::vector<int> numbers;
};

struct TicketResult {
    static void Describe(TypeBuilder<TicketResult>& type);

    Ticket ticket;
    int numbersGuessed = 0;
    int reward = 0;
};

struct DailyRaffle {
    static void Describe(TypeBuilder<DailyRaffle>& type);

    int id = 0;
    std::vector<int> numbers;
    std::int64_t timestamp = 0;
};

struct DailyRaffleHistory {
    static void Describe(TypeBuilder<DailyRaffleHistory>& type);

    int id = 0;
    std::vector<TicketResult> ticketResults;
    DailyRaffle raffle;
};

struct DailyLotteryData {
    static void Describe(TypeBuilder<DailyLotteryData>& type);

    int nextRaffleId = 0;
    std::vector<Ticket> tickets;
    std::vector<DailyRaffleHistory> raffleHistory; ///< The latest last.
    std::int64_t nextRaffleTimestamp = 0;
    bool rewardIsReady = false;
    std::int64_t now = 0; ///< When the server built the reply.
};

struct DailyLotteryRewardResponse : Response {
    static void Describe(TypeBuilder<DailyLotteryRewardResponse>& type);

    std::optional<DailyLotteryData> data;
    int totalReward = 0;
    std::vector<TicketResult> ticketResults;
    DailyRaffle raffle;
    std::optional<Wallet> wallet;
};

/// What a claim has yielded.
struct DailyRaffleResult {
    std::vector<int> ActualNumbers;
    std::vector<TicketResult> PlayerTickets;
    int TotalReward = 0;
    std::int64_t UnixTimestamp = 0;
};

struct InstantLotteryState {
    static void Describe(TypeBuilder<InstantLotteryState>& type);

    /// Whole seconds until `unlockTimestamp`, never negative. Throws until `Lottery` is initialised.
    Duration GetCooldown() const;

    int attemptsMade = 0;
    std::int64_t unlockTimestamp = 0;
    std::string id;
    int conditionCounter = 0;
};

enum class LotteryResultType { Success, ConnectionError, UnknownError, InvalidRequest };

void Describe(EnumBuilder<LotteryResultType>& type);

struct LotteryResult {
    bool operator==(const LotteryResult&) const = default;

    LotteryResultType type = LotteryResultType::Success;
    int rewardAmount = 0;
};

} // namespace VantrelSDK
