/*
 * Runs a server script by the name in the request. The table maps names to handlers of the same
 * type as the calls themselves, and the chosen one runs inside `Atomically`. The outcome is always
 * told within the result: `FunctionResult` holds a reply or a refusal, `Error` an unknown name or
 * a failed script. Database errors alone are thrown on to the caller.
 */
#include "dev-backend/Calls/Calls.h"
#include "dev-backend/Scripts/Scripts.h"

namespace DevBackend::Calls {
namespace {

struct Script {
    std::string_view name;
    Handler* handler;
};

// A script can be called only once it is listed here; the search is linear and matches the whole
// name exactly.
constexpr Script ScriptTable[] = {
    {"GetWallet", Scripts::GetWallet},
    {"SpendKeplets", Scripts::SpendKeplets},
    {"GetProgressSummary", Scripts::GetProgressSummary},
    {"GetProgress", Scripts::GetProgress},
    {"UploadProgress", Scripts::UploadProgress},
    {"ClaimQuestReward", Scripts::ClaimQuestReward},
    {"ClaimAchievementReward", Scripts::ClaimAchievementReward},
    {"GetVersion", Scripts::GetVersion},
    {"GetDailyLotteryData", Scripts::GetDailyLotteryData},
    {"RegisterDailyLottery", Scripts::RegisterDailyLottery},
    {"ClaimDailyLotteryReward", Scripts::ClaimDailyLotteryReward},
    {"GetInstantLotteries", Scripts::GetInstantLotteries},
    {"EnrollInstantLottery", Scripts::EnrollInstantLottery},
    {"RollSlotMachine", Scripts::RollSlotMachine},
    {"GetOfferWalls", Scripts::GetOfferWalls},
    {"AcceptOffer", Scripts::AcceptOffer},
    {"ClaimOfferReward", Scripts::ClaimOfferReward},
    {"DeleteOffer", Scripts::DeleteOffer},
    {"CompleteOfferWallAction", Scripts::CompleteOfferWallAction},
    {"ReportRewardedAd", Scripts::ReportRewardedAd},
    {"ReportInterstitialAd", Scripts::ReportInterstitialAd},
    {"ReportInstallReferrer", Scripts::ReportInstallReferrer},
    {"ReportRewardedAdRequest", Scripts::ReportRewardedAdRequest},
};

json::object ScriptError(const char* name, const char* message) {
    return {{"Error", name}, {"Message", message}};
}

} // namespace

json::object ExecuteCloudScript(Context& context, const Input& request) {
    const std::string name = request["FunctionName"].Name();
    json::object result{{"FunctionName", name}};

    const Script* script = std::ranges::find(ScriptTable, name, &Script::name);
    if (script == std::end(ScriptTable)) {
        result["Error"] = ScriptError("CloudScriptNotFound", "There is no script of this name");
        return result;
    }

    // Scripts see only the function's parameter, not the request around it.
    const Input argument(request["FunctionParameter"].Json(), "argument");
    try {
        json::object reply;
        // The reply is moved into the result after `Atomically` has returned, so a script that
        // throws leaves no reply of its own behind.
        context.db.Atomically([&] { reply = script->handler(context, argument); });
        result["FunctionResult"] = std::move(reply);
    } catch (const Refusal& refusal) {
        // A refusal is an answer of the script, so it goes where a reply would. The database
        // handler below must precede the general one, which would otherwise catch its exceptions
        // too.
        result["FunctionResult"] = json::object{{"code", 400}, {"error", refusal.what()}};
    } catch (const SQLite::Exception&) {
        throw; // the server's fault, not the script's
    } catch (const std::exception& error) {
        result["Error"] = ScriptError("JavascriptException", error.what());
    }
    return result;
}

} // namespace DevBackend::Calls
