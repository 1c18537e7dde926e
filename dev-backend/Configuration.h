#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace DevBackend {

/// Chances are counted in this many.
constexpr int ChanceScale = 1000;

struct Quest {
    std::string id;
    int targetAmount;
    bool repeatable;
    int cooldownHours;
    int reward;
};

struct Achievement {
    struct Step {
        int reward;
        int startAmount;
        int targetAmount;
    };
    std::string id;
    std::vector<Step> steps;
};

struct InstantLottery {
    struct Prize {
        int amount;
        int chance;
    };
    std::string id;
    int maximumAttempts;
    int cooldownMinutes;
    std::vector<Prize> prizes;
    std::string conditionType;
    int conditionTarget;
    bool giveConsolation;
    int minConsolation;
    int maxConsolation;
};

struct Raffle {
    std::map<int, int> rewardByNumbersGuessed;
    int maximumTickets;
    int numbersToPick;
    int totalNumbers;
    int historySize;
    std::int64_t periodSeconds;
};

struct Slot {
    int chance;
    double multiplier;
};

struct Offer {
    std::string id;
    std::string titleId;
    std::string title;
    std::string description;
    std::string iconUrl;
    std::string storeUrl;
    int hoursLimit;
    int reward;
    int completesAfterSeconds;
};

/// An account of the pretended social network.
struct SocialAccount {
    std::string id;
    std::string token;
    std::string name;
    std::string avatarUrl;
    std::vector<std::string> friendIds;
};

/// A player that every new database starts with, so that leaderboards are not empty.
struct SamplePlayer {
    std::string name;
    std::string avatarUrl;
    std::string socialId;
    std::map<std::string, int> statistics;
};

/// A configuration folder, read and checked once. The rules of quests and lotteries come from the very title data that
/// the clients are sent, so the two ends cannot disagree.
struct Configuration {
    /// Throws a std::runtime_error that names the file and the place in it.
    static Configuration Load(const std::filesystem::path& folder);

    std::string titleId;
    std::string liveVersion;
    std::string country;
    int startingBalance;
    int offerWallActionReward;
    std::map<std::string, std::string> titleData;
    std::vector<Quest> quests;
    std::vector<Achievement> achievements;
    std::vector<InstantLottery> instantLotteries;
    Raffle raffle;
    std::vector<Slot> slots;
    std::vector<Offer> offers;
    std::vector<SocialAccount> socialAccounts;
    std::vector<SamplePlayer> samplePlayers;
};

/// The first item with that id, or null.
template <class Items>
auto* FindById(Items& items, const std::string& id) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace DevBackend
