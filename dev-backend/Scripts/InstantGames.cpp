/*
 * Runs the instant lotteries and the slot machine on chances from the configuration. A lottery's
 * state is loaded from the database, checked, changed and saved within one call, and LoadState is
 * also where a finished cooldown is noticed. AdvanceLotteryConditions moves the counters that
 * unlock conditional lotteries, and EnrollInstantLottery spends an attempt and pays the prize.
 * Both games draw through the same Draw template and settle through ChangeBalance.
 */
#include "dev-backend/Players.h"
#include "dev-backend/Scripts/Scripts.h"

#include <cmath>

namespace DevBackend::Scripts {
namespace {

/// A player's standing in one instant lottery. The last allowed attempt starts the cooldown, and its end gives all the
/// attempts back.
struct LotteryState {
    std::string id;
    int attempts = 0;
    std::int64_t unlockTime = 0;
    int counter = 0;

    json::object ToJson() const {
        return {{"attemptsMade", attempts}, {"unlockTimestamp", unlockTime}, {"id", id}, {"conditionCounter", counter}};
    }
};

LotteryState LoadState(Context& context, const std::string& id) {
    auto row = context.db.Query("SELECT attempts, unlock_time, counter FROM lotteries WHERE player = ? AND id = ?",
                                context.player, id);
    if (!row.executeStep())
        return {id};
    LotteryState state{id, row.getColumn(0).getInt(), row.getColumn(1).getInt64(), row.getColumn(2).getInt()};
    // A cooldown that ends at this very second is over. The attempts and the unlock time go back
    // to 0, but the counter is kept, so a lottery once unlocked stays unlocked. The row itself
    // changes at the next SaveState.
    if (state.unlockTime != 0 && state.unlockTime <= context.now)
        return {.id = id, .counter = state.counter};
    return state;
}

void SaveState(Context& context, const LotteryState& state) {
    context.db.Run("REPLACE INTO lotteries VALUES (?, ?, ?, ?, ?)", context.player, state.id, state.attempts,
                   state.unlockTime, state.counter);
}

/// One of the outcomes, each by its chance; null for the share that their chances leave over.
template <class Outcome>
const Outcome* Draw(Context& context, const std::vector<Outcome>& outcomes) {
    // With chances of 300 and 200, rolls 0 to 299 give the first outcome, 300 to 499 the second,
    // and from 500 on there is none. An outcome with chance 0 is never drawn, since the roll is
    // not yet below 0 when its turn comes.
    int roll = context.random(ChanceScale);
    for (const Outcome& outcome : outcomes)
        if ((roll -= outcome.chance) < 0)
            return &outcome;
    return nullptr;
}

int DrawPrize(Context& context, const InstantLottery& lottery) {
    if (const auto* prize = Draw(context, lottery.prizes))
        return prize->amount;
    if (!lottery.giveConsolation)
        return 0;
    // The + 1 lets the maximum itself be drawn: for 5 to 10, random(6) gives 0 to 5, so the prize
    // is 5 to 10.
    return lottery.minConsolation + context.random(lottery.maxConsolation - lottery.minConsolation + 1);
}

} // namespace

void AdvanceLotteryConditions(Context& context, const std::string& type) {
    for (const InstantLottery& lottery : context.config.instantLotteries) {
        if (lottery.conditionType != type)
            continue;
        LotteryState state = LoadState(context, lottery.id);
        // The counter stops at the target, and a lottery that has reached it needs no further
        // write.
        if (state.counter < lottery.conditionTarget) {
            ++state.counter;
            SaveState(context, state);
        }
    }
}

json::object GetInstantLotteries(Context& context, const Input&) {
    json::array states;
    for (const InstantLottery& lottery : context.config.instantLotteries)
        states.push_back(LoadState(context, lottery.id).ToJson());
    return {{"instantLotteries", std::move(states)}};
}

json::object EnrollInstantLottery(Context& context, const Input& argument) {
    const InstantLottery* lottery = FindById(context.config.instantLotteries, argument.Text());
    if (!lottery)
        throw Refusal("There is no such lottery");

    LotteryState state = LoadState(context, lottery->id);
    if (!lottery->conditionType.empty() && state.counter < lottery->conditionTarget)
        throw Refusal("The lottery is locked");
    if (context.now < state.unlockTime)
        throw Refusal("The lottery is on cooldown");
    // Needed because the count below would take the first attempt as the last allowed one and
    // still draw a prize.
    if (lottery->maximumAttempts == 0)
        throw Refusal("The lottery allows no attempts");

    // With a maximum of 3, the third attempt sets the unlock time. A cooldown of 0 minutes sets it
    // to now, which the next LoadState already takes as over.
    if (++state.attempts >= lottery->maximumAttempts)
        state.unlockTime = context.now + std::int64_t{60} * lottery->cooldownMinutes;
    SaveState(context, state);

    const int reward = DrawPrize(context, *lottery);
    return {{"code", 200},
            {"reward", reward},
            {"state", state.ToJson()},
            {"affectedLotteries", json::array()},
            {"wallet", ChangeBalance(context, reward)}};
}

json::object RollSlotMachine(Context& context, const Input& argument) {
    const int bet = argument["bet"].Int(1);
    // The bet is taken before the roll, so a player who cannot cover it is refused without a draw.
    // It is at least 1, so negating it always makes a charge.
    ChangeBalance(context, -bet);

    const Slot* slot = Draw(context, context.config.slots);
    const double multiplier = slot ? slot->multiplier : 0;
    // Rounded down, but a product such as 100 x 1.15, which comes out a hair below 115, is not.
    const auto reward = static_cast<std::int64_t>(std::floor(bet * multiplier + 1e-6));
    return {{"code", 200}, {"reward", reward}, {"multiplier", multiplier}, {"wallet", ChangeBalance(context, reward)}};
}

} // namespace DevBackend::Scripts
