/*
 * Loads the server's whole configuration from a folder of JSON files and checks it while reading.
 * ReadFolder opens the documents and hands each part to a small reader, which turns one JSON value
 * into one struct with its defaults and limits. ReadEach and ReadChances apply such a reader to a
 * list. Rules that span several values are checked as soon as those values are read. Load wraps
 * what goes wrong in one error that names the folder.
 */
#include "dev-backend/Configuration.h"

#include "dev-backend/Errors.h"
#include "dev-backend/Files.h"
#include "dev-backend/Input.h"

namespace DevBackend {
namespace {

namespace fs = std::filesystem;

// Two prizes of this size still add up within a 32-bit int.
constexpr int MaxPrize = 1'000'000'000;

/// A JSON file of the configuration. One that does not exist reads as a missing value.
class Document {
public:
    // For a file that does not exist the text stays empty and the value null. A file that exists
    // but cannot be read is an error instead, so it is not mistaken for an absent one.
    explicit Document(const fs::path& path) : name_(path.stem()) {
        if (!exists(path))
            return;
        const auto text = ReadFile(path);
        if (!text)
            throw Refusal(path.filename().string() + " cannot be read");
        text_ = *text;
        value_ = ParseJson(text_, path.filename());
    }

    const std::string& Text() const { return text_; }
    Input Root() const { return {value_, name_}; }

private:
    std::string name_;
    std::string text_;
    json::value value_;
};

template <class Read>
auto ReadEach(const Input& list, Read read) {
    // The element type is whatever the reader returns; the call inside decltype is never run.
    std::vector<decltype(read(list))> items;
    for (const Input& item : list.Items())
        items.push_back(read(item));
    return items;
}

template <class Read>
auto ReadChances(const Input& list, Read read) {
    auto items = ReadEach(list, read);
    // The limit is tested after every item, and no reader used here accepts a chance above
    // ChanceScale, so the sum cannot overflow. Chances of 300, 400 and 200 pass with 900; a
    // further 150 makes 1050 and is rejected. A sum below the scale is allowed.
    int total = 0;
    for (const auto& item : items)
        if ((total += item.chance) > ChanceScale)
            list.Expected("a list whose chances add up to 1000 at most");
    return items;
}

Quest ReadQuest(const Input& in) {
    return {.id = in["id"].Name(),
            .targetAmount = in["targetAmount"].IntOr(0, 0),
            .repeatable = in["repeatable"].Flag(),
            .cooldownHours = in["cooldownHours"].IntOr(0, 0),
            .reward = in["reward"].IntOr(0, 0, MaxPrize)};
}

Achievement::Step ReadStep(const Input& in) {
    return {.reward = in["reward"].IntOr(0, 0, MaxPrize),
            .startAmount = in["startAmount"].IntOr(0),
            .targetAmount = in["targetAmount"].IntOr(0)};
}

Achievement ReadAchievement(const Input& in) {
    Achievement achievement{.id = in["id"].Name(), .steps = ReadEach(in["steps"], ReadStep)};
    // Code that takes an achievement from here may count on a first step.
    if (achievement.steps.empty())
        in["steps"].Expected("a list of at least one step");
    return achievement;
}

InstantLottery::Prize ReadPrize(const Input& in) {
    return {.amount = in["amount"].IntOr(0, 0, MaxPrize), .chance = in["chance"].IntOr(0, 0, ChanceScale)};
}

InstantLottery ReadInstantLottery(const Input& in) {
    const bool giveConsolation = in["giveConsolatoryPrize"].Flag();
    const int minConsolation = in["minConsolatoryPrize"].IntOr(0, 0, MaxPrize);
    // The maximum is required only if consolation prizes are given, and the minimum is its lower
    // limit, so the range cannot be reversed. Otherwise the maximum is 0 while the minimum keeps
    // the file's value, so the two form a range only when `giveConsolation` is set.
    return {.id = in["id"].Name(),
            .maximumAttempts = in["maximumAttempts"].IntOr(0, 0),
            .cooldownMinutes = in["cooldownMinutes"].IntOr(0, 0),
            .prizes = ReadChances(in["possibleRewards"], ReadPrize),
            .conditionType = in["condition"]["type"].TextOrEmpty(),
            .conditionTarget = in["condition"]["targetAmount"].IntOr(0, 0),
            .giveConsolation = giveConsolation,
            .minConsolation = minConsolation,
            .maxConsolation = giveConsolation ? in["maxConsolatoryPrize"].Int(minConsolation, MaxPrize) : 0};
}

Raffle ReadRaffle(const Input& lotteries) {
    const Input in = lotteries["dailyLottery"];
    // The period is `dayInSeconds` in test mode, which must then be given, and otherwise the
    // cooldown in hours: the default of 24 makes 86,400 seconds. The 64-bit factor keeps long
    // cooldowns from overflowing, as 1,000,000 hours are 3,600,000,000 seconds. `testMode` and
    // `dayInSeconds` stand beside `dailyLottery`, not inside it.
    Raffle raffle{.maximumTickets = in["maximumTicketsPerRaffle"].IntOr(5, 0),
                  .numbersToPick = in["numbersToPickAmount"].IntOr(4, 1),
                  .totalNumbers = in["totalNumbersAmount"].IntOr(55, 1, 10'000),
                  .historySize = in["historySize"].IntOr(30, 0),
                  .periodSeconds = lotteries["testMode"].Flag()
                                       ? lotteries["dayInSeconds"].Int(1)
                                       : std::int64_t{3600} * in["cooldownHours"].IntOr(24, 1)};
    // The limits above check each number by itself. A file that sets only a total of 3 would still
    // pick the default 4, more than there are.
    if (raffle.numbersToPick > raffle.totalNumbers)
        in["numbersToPickAmount"].Expected("at most totalNumbersAmount");
    for (const Input& reward : in["rewardsPerGuessedNumber"].Items())
        raffle.rewardByNumbersGuessed.emplace(reward["numbersGuessed"].IntOr(0, 0),
                                              reward["reward"].IntOr(0, 0, MaxPrize));
    return raffle;
}

Slot ReadSlot(const Input& in) {
    return {.chance = in["chance"].IntOr(0, 0, ChanceScale), .multiplier = in["multiplier"].Number(0, 1'000'000)};
}

// The reward and the time to completion have no default, so an offer must state both.
Offer ReadOffer(const Input& in) {
    return {.id = in["id"].Name(),
            .titleId = in["titleId"].Name(),
            .title = in["title"].Text(),
            .description = in["desc"].TextOrEmpty(),
            .iconUrl = in["iconUrl"].TextOrEmpty(),
            .storeUrl = in["storeUrl"].TextOrEmpty(),
            .hoursLimit = in["hoursLimit"].IntOr(0, 0),
            .reward = in["reward"].Int(0, MaxPrize),
            .completesAfterSeconds = in["completesAfterSeconds"].Int(0)};
}

// The friends are ids of social accounts, not of players; the friends' leaderboard compares them
// with each player's social id.
SocialAccount ReadSocialAccount(const Input& in) {
    return {.id = in["id"].Name(),
            .token = in["token"].Name(),
            .name = in["name"].Text(),
            .avatarUrl = in["avatarUrl"].TextOrEmpty(),
            .friendIds = ReadEach(in["friends"], [](const Input& id) { return id.Name(); })};
}

SamplePlayer ReadSamplePlayer(const Input& in) {
    SamplePlayer player{.name = in["name"].Text(),
                        .avatarUrl = in["avatarUrl"].TextOrEmpty(),
                        .socialId = in["socialId"].TextOrEmpty()};
    // The member names are the statistics' names, so a player may have any number of them.
    for (const auto& [name, value] : in["statistics"].Members())
        player.statistics[name] = value.Int();
    return player;
}

// Each file's name without its extension becomes the key, and its text is kept exactly as written.
// It is still parsed on the way, so malformed JSON stops the load here and does not reach a
// client. Without the folder there is no title data.
std::map<std::string, std::string> ReadTitleData(const fs::path& folder) {
    std::map<std::string, std::string> data;
    if (exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json")
                data[entry.path().stem()] = Document(entry.path()).Text();
    return data;
}

Configuration ReadFolder(const fs::path& folder) {
    const Document settings(folder / "settings.json");
    // Only this file is checked for being there; the others may be absent and then read as missing
    // values.
    if (!settings.Root().Present())
        throw Refusal("settings.json is missing");
    // These two files are also served to clients as title data, so the server's rules and what a
    // client reads come from the same text.
    const Document progress(folder / "title-data" / "ProgressTrackerConfig.json");
    const Document lotteries(folder / "title-data" / "LotteryConfig.json");
    return {.titleId = settings.Root()["titleId"].Name(),
            .liveVersion = settings.Root()["liveVersion"].Text(),
            .country = settings.Root()["country"].Text(),
            .startingBalance = settings.Root()["startingBalance"].Int(0),
            .offerWallActionReward = settings.Root()["offerWallActionReward"].Int(0, MaxPrize),
            .titleData = ReadTitleData(folder / "title-data"),
            .quests = ReadEach(progress.Root()["quests"], ReadQuest),
            .achievements = ReadEach(progress.Root()["achievements"], ReadAchievement),
            .instantLotteries = ReadEach(lotteries.Root()["instantLotteries"], ReadInstantLottery),
            .raffle = ReadRaffle(lotteries.Root()),
            .slots = ReadChances(lotteries.Root()["slotMachine"]["slots"], ReadSlot),
            .offers = ReadEach(Document(folder / "offers.json").Root(), ReadOffer),
            .socialAccounts = ReadEach(Document(folder / "social.json").Root(), ReadSocialAccount),
            .samplePlayers = ReadEach(Document(folder / "players.json").Root(), ReadSamplePlayer)};
}

} // namespace

Configuration Configuration::Load(const fs::path& folder) {
    try {
        return ReadFolder(folder);
    } catch (const std::runtime_error& error) {
        // Keeps the original message after the folder's name. Exceptions that are not runtime
        // errors pass through unchanged.
        throw std::runtime_error("the configuration in " + folder.string() + " is broken: " + error.what());
    }
}

} // namespace DevBackend
