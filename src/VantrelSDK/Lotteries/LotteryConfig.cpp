/*
 * Tells the reflection system which members make up the lottery rules and under what names.
 * LotteryConfig is the root: it holds a list of instant lotteries, one daily lottery and one slot
 * machine, and these in turn hold the reward and condition records. Each Describe lists only the
 * members of its own type, so a nested record relies on the Describe of that record. No values are
 * set here; the defaults come from the member initialisers in the header.
 */
#include "VantrelSDK/Lotteries/LotteryConfig.h"

#include "engine/reflection/TypeBuilder.h"

namespace VantrelSDK {
namespace {

// Shared by every Describe below, which keeps the rule types in one reflected namespace, apart
// from the records in "VantrelSDK.Lottery.Models".
constexpr std::string_view Configs = "VantrelSDK.Lottery.Configs";

} // namespace

void RewardForNumberGuess::Describe(TypeBuilder<RewardForNumberGuess>& type) {
    type.Namespace(Configs)
        .Field("numbersGuessed", &RewardForNumberGuess::numbersGuessed)
        .Field("reward", &RewardForNumberGuess::reward);
}

void DailyLotteryConfig::Describe(TypeBuilder<DailyLotteryConfig>& type) {
    type.Namespace(Configs)
        .Field("rewardsPerGuessedNumber", &DailyLotteryConfig::rewardsPerGuessedNumber)
        .Field("maximumTicketsPerRaffle", &DailyLotteryConfig::maximumTicketsPerRaffle)
        .Field("numbersToPickAmount", &DailyLotteryConfig::numbersToPickAmount)
        .Field("totalNumbersAmount", &DailyLotteryConfig::totalNumbersAmount)
        .Field("historySize", &DailyLotteryConfig::historySize)
        .Field("cooldownHours", &DailyLotteryConfig::cooldownHours);
}

// `chance` counts in thousandths: 25 stands for 25 in 1000, or 2.5 percent.
void RewardConfig::Describe(TypeBuilder<RewardConfig>& type) {
    type.Namespace(Configs).Field("amount", &RewardConfig::amount).Field("chance", &RewardConfig::chance);
}

void Condition::Describe(TypeBuilder<Condition>& type) {
    type.Namespace(Configs).Field("type", &Condition::type).Field("targetAmount", &Condition::targetAmount);
}

// Name and member are paired by hand, so a member added to the struct stays out of the description
// until it gets a line here.
void InstantLotteryConfig::Describe(TypeBuilder<InstantLotteryConfig>& type) {
    type.Namespace(Configs)
        .Field("id", &InstantLotteryConfig::id)
        .Field("maximumAttempts", &InstantLotteryConfig::maximumAttempts)
        .Field("cooldownMinutes", &InstantLotteryConfig::cooldownMinutes)
        .Field("possibleRewards", &InstantLotteryConfig::possibleRewards)
        .Field("condition", &InstantLotteryConfig::condition)
        .Field("isSuper", &InstantLotteryConfig::isSuper)
        .Field("giveConsolatoryPrize", &InstantLotteryConfig::giveConsolatoryPrize)
        .Field("minConsolatoryPrize", &InstantLotteryConfig::minConsolatoryPrize)
        .Field("maxConsolatoryPrize", &InstantLotteryConfig::maxConsolatoryPrize);
}

void SlotMachineReward::Describe(TypeBuilder<SlotMachineReward>& type) {
    type.Namespace(Configs)
        .Field("chance", &SlotMachineReward::chance)
        .Field("multiplier", &SlotMachineReward::multiplier);
}

void SlotMachineConfig::Describe(TypeBuilder<SlotMachineConfig>& type) {
    type.Namespace(Configs).Field("slots", &SlotMachineConfig::slots);
}

void LotteryConfig::Describe(TypeBuilder<LotteryConfig>& type) {
    type.Namespace(Configs)
        .Field("instantLotteries", &LotteryConfig::instantLotteries)
        .Field("dailyLottery", &LotteryConfig::dailyLottery)
        .Field("slotMachine", &LotteryConfig::slotMachine)
        .Field("showWithdrawButton", &LotteryConfig::showWithdrawButton)
        .Field("testMode", &LotteryConfig::testMode)
        .Field("resetCounterOnDaySkip", &LotteryConfig::resetCounterOnDaySkip)
        .Field("dayInSeconds", &LotteryConfig::dayInSeconds);
}

} // namespace VantrelSDK
