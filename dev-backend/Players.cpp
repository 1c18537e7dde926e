/*
 * Keeps the rows of the players and their statistics. Balance, ChangeBalance, Wallet and
 * LinkedSocialAccount act on the calling player, taken from the context, while Profile and
 * SetStatistic are told whom to act on. Scripts pay and charge through ChangeBalance, which checks
 * the new balance before writing it and then has Wallet read it back.
 */
#include "dev-backend/Players.h"

#include "dev-backend/Crypto.h"

namespace DevBackend {

std::string AddPlayer(Database& db, const Configuration& config) {
    std::string id = RandomHex(8);
    db.Run("INSERT INTO players (id, name, avatar, balance) VALUES (?, '', '', ?)", id, config.startingBalance);
    return id;
}

void AddSamplePlayers(Database& db, const Configuration& config) {
    // One player of whatever origin is enough to stop here, so a later start on the same database
    // file does not add the samples again.
    if (db.Find<int>("SELECT 1 FROM players"))
        return;
    for (const SamplePlayer& sample : config.samplePlayers) {
        const std::string id = AddPlayer(db, config);
        // An empty social id is stored as NULL, which marks a sample without a linked account.
        db.Run("UPDATE players SET name = ?, avatar = ?, social_id = nullif(?, '') WHERE id = ?", sample.name,
               sample.avatarUrl, sample.socialId, id);
        for (const auto& [name, value] : sample.statistics)
            SetStatistic(db, id, name, value);
    }
}

json::object Profile(Context& context, const std::string& player) {
    auto row = context.db.Query("SELECT name, avatar FROM players WHERE id = ?", player);
    if (!row.executeStep())
        throw CallError(Errors::AccountNotFound, "User not found");
    return {{"PlayerId", player},
            {"DisplayName", row.getColumn(0).getString()},
            {"AvatarUrl", context.FullUrl(row.getColumn(1).getString())}};
}

const SocialAccount* LinkedSocialAccount(Context& context) {
    const auto id = context.db.Find<std::string>("SELECT social_id FROM players WHERE id = ?", context.player);
    return FindById(context.config.socialAccounts, id.value());
}

void SetStatistic(Database& db, const std::string& player, const std::string& name, int value) {
    // A second value for the same player and statistic replaces the first; nothing is added up.
    db.Run("INSERT INTO statistics VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = excluded.value", name, player,
           value);
}

int Balance(Context& context) {
    return context.db.Find<int>("SELECT balance FROM players WHERE id = ?", context.player).value();
}

json::object ChangeBalance(Context& context, std::int64_t change) {
    // Summed in 64 bits, so a change near the limit of an int cannot wrap before the two checks
    // below.
    const std::int64_t balance = Balance(context) + change;
    if (balance < 0)
        throw Refusal("Not enough Keplets");
    if (balance > MaxInt)
        throw Refusal("The wallet is full");
    context.db.Run("UPDATE players SET balance = ? WHERE id = ?", balance, context.player);
    return Wallet(context);
}

json::object Wallet(Context& context) {
    return {{"pyxaCredits", Balance(context)}, {"country", context.config.country}};
}

} // namespace DevBackend
