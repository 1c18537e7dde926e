/*
 * Stores what clients report about ads, installs and ad requests, one row per report with the
 * player and the time. Each handler picks its own fields and hands them to Record, which adds the
 * build number and writes the row. A rewarded ad also counts towards unlocking instant lotteries.
 */
#include "dev-backend/Scripts/Scripts.h"

#include <boost/json/serialize.hpp>

namespace DevBackend::Scripts {
namespace {

// Only the fields that a script picks are kept. An ad report's `advertisementId` is not one: it is the login id.
json::object Record(Context& context, const char* kind, const Input& argument, json::object fields = {}) {
    fields["buildNumber"] = argument["buildNumber"].IntOr(0);
    context.db.Run("INSERT INTO reports VALUES (?, ?, ?, ?)", context.player, context.now, kind,
                   json::serialize(fields));
    return {{"code", 200}};
}

} // namespace

json::object ReportRewardedAd(Context& context, const Input& argument) {
    // Moves the counter of the lotteries whose condition has this name and whose target is not
    // reached yet.
    AdvanceLotteryConditions(context, "rewarded_ad");
    return Record(context, "ReportRewardedAd", argument, {{"placement", argument["placement"].TextOrEmpty()}});
}

json::object ReportInterstitialAd(Context& context, const Input& argument) {
    return Record(context, "ReportInterstitialAd", argument);
}

json::object ReportInstallReferrer(Context& context, const Input& argument) {
    return Record(context, "ReportInstallReferrer", argument, {{"referrer", argument["referrer"].TextOrEmpty()}});
}

json::object ReportRewardedAdRequest(Context& context, const Input& argument) {
    json::object counts;
    // A count that the client leaves out is stored as 0, so each row has all five keys.
    for (const char* key : {"requests", "timeout10Sec", "timeout20Sec", "timeout30Sec", "timeout60Sec"})
        counts[key] = argument[key].IntOr(0, 0);
    return Record(context, "ReportRewardedAdRequest", argument, std::move(counts));
}

} // namespace DevBackend::Scripts
