/*
 * Serves the title's shared data from the configuration and each player's own data from the
 * database. Both reads pass their keys through the same filter and silently leave out keys that do
 * not exist. Writes go to the calling player alone and raise that player's data version.
 */
#include "dev-backend/Calls/Calls.h"

#include <set>

namespace DevBackend::Calls {
namespace {

/// The keys that a read asks for. Naming none asks for all.
class KeyFilter {
public:
    explicit KeyFilter(const Input& request) {
        for (const Input& key : request["Keys"].Items())
            keys_.insert(key.Text());
    }

    bool Wants(const std::string& key) const { return keys_.empty() || keys_.contains(key); }

private:
    std::set<std::string> keys_;
};

} // namespace

json::object GetTitleData(Context& context, const Input& request) {
    const KeyFilter filter(request);
    json::object data;
    for (const auto& [key, text] : context.config.titleData)
        if (filter.Wants(key))
            data[key] = text;
    return {{"Data", std::move(data)}};
}

json::object GetUserData(Context& context, const Input& request) {
    const KeyFilter filter(request);
    json::object data;
    auto row = context.db.Query("SELECT key, value FROM player_data WHERE player = ?", context.player);
    // Each value is wrapped in an object under `Value`, whereas title data is plain text.
    while (row.executeStep())
        if (const std::string key = row.getColumn(0).getString(); filter.Wants(key))
            data[key] = json::object{{"Value", row.getColumn(1).getString()}};
    return {{"Data", std::move(data)}};
}

// `Permission` changes nothing here: no call reads another player's data.
json::object UpdateUserData(Context& context, const Input& request) {
    // Replaces the values of the named keys; the player's other keys stay as they are.
    for (const auto& [key, value] : request["Data"].Members())
        context.db.Run("REPLACE INTO player_data VALUES (?, ?, ?)", context.player, key, value.Text());
    // Counts calls, not keys: writing three keys raises the version by one.
    context.db.Run("UPDATE players SET data_version = data_version + 1 WHERE id = ?", context.player);
    const auto version = context.db.Find<int>("SELECT data_version FROM players WHERE id = ?", context.player);
    return {{"DataVersion", version.value()}};
}

} // namespace DevBackend::Calls
