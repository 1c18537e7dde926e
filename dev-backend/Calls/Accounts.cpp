/*
 * Answers the calls that log a player in, link and unlink further identities, and show or change
 * the profile. A login finds or creates the player, puts the id in `context.player` and opens a
 * session; the other calls act on the player already there. Custom and device ids live in the
 * `logins` table, whereas a Facebook account is a column of the player's own row. Failures leave
 * as a CallError with the code for the client.
 */
#include "dev-backend/Calls/Calls.h"
#include "dev-backend/Crypto.h"
#include "dev-backend/Players.h"

namespace DevBackend::Calls {
namespace {

void CheckTitle(const Context& context, const Input& request) {
    if (request["TitleId"].TextOrEmpty() != context.config.titleId)
        throw CallError(Errors::InvalidTitleId, "Unknown title");
}

// Logins are stored by fingerprint, so the id has to pass through the same Fingerprint as in Link.
// The kind is part of the key: one id used as "custom" and as "android" makes two separate logins.
std::optional<std::string> FindByLogin(Context& context, const char* kind, const std::string& id) {
    return context.db.Find<std::string>("SELECT player FROM logins WHERE kind = ? AND fingerprint = ?", kind,
                                        Fingerprint(id));
}

std::optional<std::string> FindBySocialId(Context& context, const std::string& id) {
    return context.db.Find<std::string>("SELECT id FROM players WHERE social_id = ?", id);
}

// The reference points into the configuration, so it is valid for as long as that is.
const SocialAccount& TokenHolder(const Context& context, const Input& request) {
    const auto& accounts = context.config.socialAccounts;
    const auto account = std::ranges::find(accounts, request["AccessToken"].Text(), &SocialAccount::token);
    if (account == accounts.end())
        throw CallError(Errors::InvalidFacebookToken, "Invalid Facebook token");
    return *account;
}

// A free id is claimed for the current player, and an id that the player already holds succeeds
// without a change, so a client may repeat the call. Only another player's id is an error.
json::object Link(Context& context, const char* kind, const std::string& id) {
    const auto owner = FindByLogin(context, kind, id);
    if (!owner)
        context.db.Run("INSERT INTO logins VALUES (?, ?, ?)", kind, Fingerprint(id), context.player);
    else if (*owner != context.player)
        throw CallError(Errors::LinkedAccountAlreadyClaimed, "This id is already linked to another account");
    return {};
}

json::object AccountInfo(Context& context) {
    json::object info{{"PlayFabId", context.player}};
    if (const SocialAccount* account = LinkedSocialAccount(context))
        info["FacebookInfo"] = json::object{{"FacebookId", account->id}, {"FullName", account->name}};
    return info;
}

// Needs `context.player` to be set, since the session row and the whole reply are about that
// player.
json::object StartSession(Context& context, const Input& request, bool newlyCreated) {
    const std::string ticket = RandomHex(32);
    // Only the fingerprint is stored. The ticket itself leaves in the reply and cannot be read
    // back from this table.
    context.db.Run("INSERT INTO sessions VALUES (?, ?)", Fingerprint(ticket), context.player);

    json::object result{{"SessionTicket", ticket}, {"PlayFabId", context.player}, {"NewlyCreated", newlyCreated}};
    // Without these parameters the reply has no payload at all; with them but neither flag set,
    // the payload is an empty object.
    if (const Input wanted = request["InfoRequestParameters"]; wanted.Present()) {
        json::object& payload = result["InfoResultPayload"].emplace_object();
        if (wanted["GetPlayerProfile"].Flag())
            payload["PlayerProfile"] = Profile(context, context.player);
        if (wanted["GetUserAccountInfo"].Flag())
            payload["AccountInfo"] = AccountInfo(context);
    }
    return result;
}

} // namespace

json::object LoginWithCustomId(Context& context, const Input& request) {
    CheckTitle(context, request);
    const std::string id = request["CustomId"].Name();
    const bool mayCreate = request["CreateAccount"].Flag();
    const auto known = FindByLogin(context, "custom", id);
    if (!known && !mayCreate)
        throw CallError(Errors::AccountNotFound, "User not found");
    // Must come before Link, which writes `context.player` as the owner of the new login.
    context.player = known ? *known : AddPlayer(context.db, context.config);
    if (!known)
        Link(context, "custom", id);
    return StartSession(context, request, !known);
}

// Never creates a player: the account must have been linked by LinkFacebookAccount before.
json::object LoginWithFacebook(Context& context, const Input& request) {
    CheckTitle(context, request);
    const auto player = FindBySocialId(context, TokenHolder(context, request).id);
    if (!player)
        throw CallError(Errors::AccountNotFound, "User not found");
    context.player = *player;
    return StartSession(context, request, false);
}

json::object LinkCustomId(Context& context, const Input& request) {
    return Link(context, "custom", request["CustomId"].Name());
}

json::object LinkAndroidDeviceId(Context& context, const Input& request) {
    return Link(context, "android", request["AndroidDeviceId"].Name());
}

json::object LinkIosDeviceId(Context& context, const Input& request) {
    return Link(context, "ios", request["DeviceId"].Name());
}

json::object LinkFacebookAccount(Context& context, const Input& request) {
    const SocialAccount& account = TokenHolder(context, request);
    // Checked first, so a player who has an account must unlink it before linking any other.
    if (LinkedSocialAccount(context))
        throw CallError(Errors::AccountAlreadyLinked, "This account is already linked to a Facebook account");
    // Keeps an account with one player at most, which LoginWithFacebook relies on when it looks a
    // player up by social id.
    if (FindBySocialId(context, account.id))
        throw CallError(Errors::LinkedAccountAlreadyClaimed, "This Facebook account is linked to another account");
    context.db.Run("UPDATE players SET social_id = ?, avatar = ? WHERE id = ?", account.id, account.avatarUrl,
                   context.player);
    return {};
}

// The condition on `social_id` lets the number of changed rows tell whether there was a link,
// without a query beforehand. The avatar came with the account and goes with it, while the name
// stays.
json::object UnlinkFacebookAccount(Context& context, const Input&) {
    if (context.db.Run("UPDATE players SET social_id = NULL, avatar = '' WHERE id = ? AND social_id IS NOT NULL",
                       context.player) == 0)
        throw CallError(Errors::AccountNotLinked, "This account is not linked to a Facebook account");
    return {};
}

json::object UpdateUserTitleDisplayName(Context& context, const Input& request) {
    const std::string name = request["DisplayName"].Text();
    // The parser has checked the UTF-8, so every byte but a continuation byte starts a character.
    const auto length = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    // Both limits are included. "Zoë" takes four bytes, but the last one, 0xAB, masks to 0x80 and
    // is not counted, so its length is 3 and it passes.
    if (length < 3 || length > 25)
        request["DisplayName"].Expected("3 to 25 characters long");
    context.db.Run("UPDATE players SET name = ? WHERE id = ?", name, context.player);
    return {{"DisplayName", name}};
}

json::object GetPlayerProfile(Context& context, const Input& request) {
    // An empty id stands for the calling player.
    const std::string player = request["PlayFabId"].TextOrEmpty();
    return {{"PlayerProfile", Profile(context, player.empty() ? context.player : player)}};
}

} // namespace DevBackend::Calls
