/*
 * Runs a raffle that is shared by all players and repeats at a fixed period. OpenRound keeps the
 * sequence going: it draws the newest raffle once that is due and adds the next. PlayersRound goes
 * through it first and then picks the raffle that matters to the caller. A player buys tickets for
 * one raffle, must claim it after the draw, and only then moves on to the open one; claiming
 * deletes the tickets and leaves an entry in the history.
 */
#include "dev-backend/Players.h"
#include "dev-backend/Scripts/Scripts.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <numeric>

namespace DevBackend::Scripts {
namespace {

/// One raffle, shared by all players. It has no numbers until it is drawn.
struct Round {
    int id;
    // The moment from which the raffle is due to be drawn.
    std::int64_t time;
    json::array numbers;

    bool Drawn() const { return !numbers.empty(); }
};

json::array ParseNumbers(const SQLite::Column& column) {
    // The column stays NULL until the draw, and the empty array that stands for it is what Drawn()
    // looks at.
    return column.isNull() ? json::array() : json::parse(column.getString()).as_array();
}

Round LoadRound(Context& context, int id) {
    auto row = context.db.Query("SELECT time, numbers FROM raffles WHERE id = ?", id);
    row.executeStep();
    return {id, row.getColumn(0).getInt64(), ParseNumbers(row.getColumn(1))};
}

Round AddRound(Context& context, int id, std::int64_t time) {
    context.db.Run("INSERT INTO raffles (id, time) VALUES (?, ?)", id, time);
    return {id, time};
}

json::array DrawNumbers(Context& context) {
    std::vector<int> drum(context.config.raffle.totalNumbers);
    std::iota(drum.begin(), drum.end(), 1);
    json::array numbers;
    while (std::ssize(numbers) < context.config.raffle.numbersToPick) {
        // Each number leaves the drum when picked, so the numbers are all different and the range
        // shrinks by one per draw. The configuration must not ask for more numbers than the drum
        // holds.
        const int index = context.random(static_cast<int>(drum.size()));
        numbers.push_back(drum.at(index));
        drum.erase(drum.begin() + index);
    }
    return numbers;
}

/// The raffle that takes tickets now. Nothing runs on a timer: the first call to find a raffle due draws it.
Round OpenRound(Context& context) {
    const std::int64_t period = context.config.raffle.periodSeconds;
    // Ids count up by one, so the highest belongs to the newest raffle, the only one that can
    // still be open.
    const auto latest = context.db.Find<int>("SELECT id FROM raffles ORDER BY id DESC");
    if (!latest)
        return AddRound(context, 1, context.now + period);

    Round round = LoadRound(context, *latest);
    if (context.now < round.time)
        return round;
    // The numbers are stored before the next raffle is added, since later calls look at the newest
    // one only and would never come back to draw this one.
    context.db.Run("UPDATE raffles SET numbers = ? WHERE id = ?", json::serialize(DrawNumbers(context)), round.id);
    // Keeps to the original rhythm and skips the periods in which nobody called. With a period of
    // 100, a raffle due at 1000 and found at 1250 is followed by one at 1000 + (2 + 1) x 100 =
    // 1300. The result is always later than now.
    return AddRound(context, round.id + 1, round.time + ((context.now - round.time) / period + 1) * period);
}

/// The raffle that the player is in: that of their tickets until they have claimed it, else the open one.
Round PlayersRound(Context& context) {
    // Called even for a player who has tickets, because it may draw the very raffle that is loaded
    // below.
    const Round open = OpenRound(context);
    // One row is enough, as a player's tickets all belong to the same raffle: RegisterDailyLottery
    // adds to the current one and refuses once it is drawn.
    const auto entered = context.db.Find<int>("SELECT raffle FROM raffle_tickets WHERE player = ?", context.player);
    return entered ? LoadRound(context, *entered) : open;
}

json::array Tickets(Context& context) {
    json::array tickets;
    auto row = context.db.Query("SELECT id, numbers FROM raffle_tickets WHERE player = ? ORDER BY id", context.player);
    while (row.executeStep())
        tickets.push_back(json::object{{"id", row.getColumn(0).getInt()}, {"numbers", ParseNumbers(row.getColumn(1))}});
    return tickets;
}

json::array History(Context& context) {
    json::array history;
    auto row = context.db.Query("SELECT json FROM raffle_history WHERE player = ? ORDER BY raffle", context.player);
    while (row.executeStep())
        history.push_back(json::parse(row.getColumn(0).getString()));
    return history;
}

void AddToHistory(Context& context, int raffle, const json::object& entry) {
    context.db.Run("INSERT INTO raffle_history VALUES (?, ?, ?)", context.player, raffle, json::serialize(entry));
    // Runs after the insert, so the new entry counts towards the limit. The entries with the
    // highest raffle ids stay.
    context.db.Run("DELETE FROM raffle_history WHERE player = ?1 AND raffle NOT IN "
                   "(SELECT raffle FROM raffle_history WHERE player = ?1 ORDER BY raffle DESC LIMIT ?2)",
                   context.player, context.config.raffle.historySize);
}

json::array ReadPickedNumbers(const Raffle& rules, const Input& list) {
    const std::vector<Input> items = list.Items();
    if (std::ssize(items) != rules.numbersToPick)
        list.Expected(std::to_string(rules.numbersToPick) + " numbers");
    json::array numbers;
    for (const Input& item : items) {
        // Held as a JSON value so that it can be compared with the numbers already in the array.
        const json::value number = item.Int(1, rules.totalNumbers);
        if (std::ranges::count(numbers, number) > 0)
            list.Expected("all different");
        numbers.push_back(number);
    }
    return numbers;
}

json::object LotteryData(Context& context) {
    // Comes first, so that a raffle that is due is drawn before the rest of the answer is put
    // together.
    const Round round = PlayersRound(context);
    return {{"nextRaffleId", round.id},          {"tickets", Tickets(context)},    {"raffleHistory", History(context)},
            {"nextRaffleTimestamp", round.time}, {"rewardIsReady", round.Drawn()}, {"now", context.now}};
}

} // namespace

json::object GetDailyLotteryData(Context& context, const Input&) {
    return LotteryData(context);
}

json::object RegisterDailyLottery(Context& context, const Input& argument) {
    const json::array numbers = ReadPickedNumbers(context.config.raffle, argument["numbers"]);
    const Round round = PlayersRound(context);
    // PlayersRound gives a drawn raffle only to a player who still holds tickets for it.
    if (round.Drawn())
        throw Refusal("Claim the last raffle first");
    if (std::ssize(Tickets(context)) >= context.config.raffle.maximumTickets)
        throw Refusal("No tickets are left for this raffle");
    context.db.Run("INSERT INTO raffle_tickets (player, raffle, numbers) VALUES (?, ?, ?)", context.player, round.id,
                   json::serialize(numbers));
    // Read again from the database, so the new ticket is in the answer.
    return {{"code", 200}, {"data", LotteryData(context)}};
}

json::object ClaimDailyLotteryReward(Context& context, const Input&) {
    const Round round = PlayersRound(context);
    if (!round.Drawn())
        throw Refusal("No raffle is waiting to be claimed");

    const auto& rewards = context.config.raffle.rewardByNumbersGuessed;
    json::array results;
    std::int64_t totalReward = 0;
    for (const json::value& ticket : Tickets(context)) {
        int guessed = 0;
        // The drawn numbers are all different, so each number on the ticket adds 0 or 1.
        for (const json::value& number : ticket.at("numbers").as_array())
            guessed += static_cast<int>(std::ranges::count(round.numbers, number));
        // A count without a configured reward pays nothing, but the ticket is still listed in the
        // results.
        const int reward = rewards.contains(guessed) ? rewards.at(guessed) : 0;
        results.push_back(json::object{{"ticket", ticket}, {"numbersGuessed", guessed}, {"reward", reward}});
        totalReward += reward;
    }

    const json::object raffle{{"id", round.id}, {"numbers", round.numbers}, {"timestamp", round.time}};
    // Deleting the tickets is what frees the player for the open raffle and prevents a second
    // claim. It has to come after the results are worked out and before LotteryData below, which
    // would otherwise still show the old raffle.
    context.db.Run("DELETE FROM raffle_tickets WHERE player = ?", context.player);
    AddToHistory(context, round.id, {{"id", round.id}, {"ticketResults", results}, {"raffle", raffle}});
    return {{"code", 200},
            {"data", LotteryData(context)},
            {"totalReward", totalReward},
            {"ticketResults", results},
            {"raffle", raffle},
            {"wallet", ChangeBalance(context, totalReward)}};
}

} // namespace DevBackend::Scripts
