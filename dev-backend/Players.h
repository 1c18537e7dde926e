#pragma once

#include "dev-backend/Context.h"

namespace DevBackend {

/// Makes a nameless player with the starting balance, and answers the id.
std::string AddPlayer(Database& db, const Configuration& config);

/// Fills a database that has no players yet with the configured ones.
void AddSamplePlayers(Database& db, const Configuration& config);

/// The PlayerProfile record. Throws AccountNotFound for an unknown id.
json::object Profile(Context& context, const std::string& player);

/// The social account that the calling player has linked; null when there is none or it is no longer configured.
const SocialAccount* LinkedSocialAccount(Context& context);

void SetStatistic(Database& db, const std::string& player, const std::string& name, int value);

int Balance(Context& context);

/// Adds to the calling player's balance, or takes from it, and answers the new Wallet record. Refuses to take the
/// balance below 0 or beyond what a client can count.
json::object ChangeBalance(Context& context, std::int64_t change);

json::object Wallet(Context& context);

} // namespace DevBackend
