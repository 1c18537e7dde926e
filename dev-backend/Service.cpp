/*
 * Answers a backend call given its name, ticket and JSON body. Handle wraps Run and turns the
 * exceptions it throws into failure envelopes, so the HTTP side gets an Answer either way. Run
 * finds the name in a constant table, then holds one mutex while it checks the ticket, parses the
 * body and runs the handler in a database transaction. That mutex lets calls from many threads
 * share the database, the clock and the random source.
 */
#include "dev-backend/Service.h"

#include "dev-backend/Calls/Calls.h"
#include "dev-backend/Crypto.h"
#include "dev-backend/Players.h"

#include <boost/json/serialize.hpp>

#include <ctime>
#include <random>

namespace DevBackend {
namespace {

struct Call {
    // The ticket is required by default, so a row that omits the last value stays closed to
    // callers without a session.
    std::string_view name;
    Handler* handler;
    bool needsTicket = true;
};

constexpr Call CallTable[] = {
    {"LoginWithCustomID", Calls::LoginWithCustomId, false},
    {"LoginWithFacebook", Calls::LoginWithFacebook, false},
    {"LinkCustomID", Calls::LinkCustomId},
    {"LinkFacebookAccount", Calls::LinkFacebookAccount},
    {"UnlinkFacebookAccount", Calls::UnlinkFacebookAccount},
    {"LinkAndroidDeviceID", Calls::LinkAndroidDeviceId},
    {"LinkIOSDeviceID", Calls::LinkIosDeviceId},
    {"UpdateUserTitleDisplayName", Calls::UpdateUserTitleDisplayName},
    {"GetPlayerProfile", Calls::GetPlayerProfile},
    {"GetTitleData", Calls::GetTitleData},
    {"GetUserData", Calls::GetUserData},
    {"UpdateUserData", Calls::UpdateUserData},
    {"UpdatePlayerStatistics", Calls::UpdatePlayerStatistics},
    {"GetLeaderboard", Calls::GetLeaderboard},
    {"GetFriendLeaderboard", Calls::GetFriendLeaderboard},
    {"GetLeaderboardAroundPlayer", Calls::GetLeaderboardAroundPlayer},
    {"ExecuteCloudScript", Calls::ExecuteCloudScript},
};

std::int64_t SystemClock() {
    return std::time(nullptr);
}

int SystemRandom(int count) {
    // Both bounds are inclusive: a count of 3 gives 0, 1 or 2. The count must be at least 1, or
    // the range would be empty.
    std::random_device source;
    return std::uniform_int_distribution(0, count - 1)(source);
}

} // namespace

Answer Failure(const ErrorKind& kind, const std::string& message) {
    return {kind.httpStatus, json::serialize(json::object{{"code", kind.httpStatus},
                                                          {"status", kind.httpName},
                                                          {"error", kind.name},
                                                          {"errorCode", kind.code},
                                                          {"errorMessage", message}})};
}

Service::Service(const Options& options)
    : config_(Configuration::Load(options.configuration)), db_(options.database),
      clock_(options.clock ? options.clock : SystemClock), random_(options.random ? options.random : SystemRandom) {
    db_.Atomically([this] { AddSamplePlayers(db_, config_); });
}

Answer Service::Handle(const Request& request) {
    try {
        return {200, Run(request)};
    } catch (const CallError& error) {
        return Failure(error.kind, error.what());
    } catch (const Refusal& refusal) {
        return Failure(Errors::InvalidParams, refusal.what());
    } catch (const std::exception& error) {
        return Failure(Errors::InternalServerError, error.what());
    }
}

std::string Service::Run(const Request& request) {
    const Call* call = std::ranges::find(CallTable, request.call, &Call::name);
    if (call == std::end(CallTable))
        throw CallError(Errors::NoSuchAddress, "There is no such call");

    const std::lock_guard lock(mutex_);
    Context context{config_, db_, random_, request.serverAddress, clock_()};
    if (call->needsTicket)
        context.player = Authenticate(request.ticket);

    // An empty body reads as {}, so a call without arguments may send nothing. The ticket was
    // checked first, so its failure wins over a malformed body.
    const json::value body = ParseJson(request.body.empty() ? "{}" : request.body, "The body");
    if (!body.is_object())
        throw Refusal("The body must be an object");

    json::object envelope{{"code", 200}, {"status", "OK"}};
    // If the handler throws, the exception skips the return below, so no success envelope is built
    // for a failed call.
    db_.Atomically([&] { envelope["data"] = call->handler(context, Input(body, "request")); });
    return json::serialize(envelope);
}

std::string Service::Authenticate(const std::string& ticket) {
    if (ticket.empty())
        throw CallError(Errors::NotAuthenticated, "This call needs a session ticket in X-Authorization");
    // Sessions are looked up by the ticket's fingerprint, not the ticket itself. Run already holds
    // mutex_ here.
    const auto player = db_.Find<std::string>("SELECT player FROM sessions WHERE fingerprint = ?", Fingerprint(ticket));
    if (!player)
        throw CallError(Errors::InvalidSessionTicket, "The session ticket is not valid");
    return *player;
}

} // namespace DevBackend
