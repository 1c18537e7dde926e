#pragma once

#include "VantrelSDK/FrameworkNames.h"
#include "engine/base/Asset.h"
#include "engine/reflection/Type.h"

namespace VantrelSDK {

struct RewardForNumberGuess {
    static void Describe(TypeBuilder<RewardForNumberGuess>& type);

    int numbersGuessed = 0;
    int reward = 0;
};

struct DailyLotteryConfig {
    static void Describe(TypeBuilder<DailyLotteryConfig>& type);

    std::vector<RewardForNumberGuess> rewardsPerGuessedNumber;
    int maximumTicketsPerRaffle = 5;
    int numbersToPickAmount = 4;
    int totalNumbersAmount = 55;
    int historySize = 30;
    int cooldownHours = 24;
};

struct RewardConfig {
    static void Describe(TypeBuilder<RewardConfig>& type);

    int amount = 0;
    int chance = 0; ///< In 1000.
};

/// What unlocks an instant lottery. Only the server knows what a type counts; an empty one is no condition.
struct Condition {
    static void Describe(TypeBuilder<Condition>& type);

    std::string type;
    int targetAmount = 0;
};

struct InstantLotteryConfig {
    static void Describe(TypeBuilder<InstantLotteryConfig>& type);

    std::string id;
    int maximumAttempts = 0;
    int cooldownMinutes = 0;
    std::vector<RewardConfig> possibleRewards;
    Condition condition;
    bool isSuper = false;
    bool giveConsolatoryPrize = false;
    int minConsolatoryPrize = 0;
    int maxConsolatoryPrize = 0;
};

struct SlotMachineReward {
    static void Describe(TypeBuilder<SlotMachineReward>& type);

    int chance = 0;
    float multiplier = 0;
};

struct SlotMachineConfig {
    static void Describe(TypeBuilder<SlotMachineConfig>& type);

    std::vector<SlotMachineReward> slots;
};

/// The rules of all three games: these defaults, overlaid by the backend's title data of the same name. The server
/// enforces the rules; the client has them to show.
struct LotteryConfig : Asset {
    static void Describe(TypeBuilder<LotteryConfig>& type);

    std::vector<InstantLotteryConfig> instantLotteries;
    DailyLotteryConfig dailyLottery;
    SlotMachineConfig slotMachine;
    bool showWithdrawButton = false;
    bool testMode = false;
    bool resetCounterOnDaySkip = false;
    int dayInSeconds = 5'184'000;
};

} // namespace VantrelSDK
