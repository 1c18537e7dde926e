/*
 * Shows the configured offers and moves a player's standing in them from accepted to completed to
 * claimed. The handlers find the offer by its two ids, build an OfferState from the database, call
 * one action on it and answer with its new state. Completion is never stored: it is worked out
 * from the start time whenever it is asked for. The actions that refuse do so before they change
 * or save anything.
 */
#include "dev-backend/Players.h"
#include "dev-backend/Scripts/Scripts.h"

namespace DevBackend::Scripts {
namespace {

/// A player's standing in one offer.
class OfferState {
public:
    OfferState(Context& context, const Offer& offer) : context_(context), offer_(offer) {
        auto row = context.db.Query("SELECT start_time, claimed, deleted FROM offers "
                                    "WHERE player = ? AND title = ? AND id = ?",
                                    context.player, offer.titleId, offer.id);
        // Without a row the player has never touched the offer, and the defaults of the fields
        // below describe that.
        if (!row.executeStep())
            return;
        startTime_ = row.getColumn(0).getInt64();
        claimed_ = row.getColumn(1).getInt() != 0;
        deleted_ = row.getColumn(2).getInt() != 0;
    }

    void Accept() {
        // A start time other than 0 means already accepted, so accepting again cannot restart the
        // wait.
        if (deleted_ || startTime_ != 0)
            throw Refusal("The offer is no longer available");
        startTime_ = context_.now;
        Save();
    }

    void Claim() {
        if (claimed_)
            throw Refusal("The reward has already been claimed");
        // Completed() is also false for an offer that was never accepted, so this covers a claim
        // without a start.
        if (deleted_ || !Completed())
            throw Refusal("The offer is not completed");
        claimed_ = true;
        Save();
    }

    void Delete() {
        // Only the flag is set and the row stays, which is what keeps a deleted offer from being
        // accepted anew.
        deleted_ = true;
        Save();
    }

    json::object ToJson() const {
        return {{"id", offer_.id},     {"titleId", offer_.titleId},    {"completed", Completed()},
                {"claimed", claimed_}, {"startTimestamp", startTime_}, {"deleted", deleted_}};
    }

private:
    /// Time stands in for the install. An offer that would take longer than its limit expires instead.
    bool Completed() const {
        const int needed = offer_.completesAfterSeconds;
        // A limit of 0 means no limit. With a limit of 1 hour, an offer that needs 3600 seconds
        // can complete, while one that needs 3601 never does, however long the player waits. The
        // 64-bit factor keeps the product from overflowing.
        const bool inTime = offer_.hoursLimit == 0 || needed <= std::int64_t{3600} * offer_.hoursLimit;
        // A claimed offer stays completed even if the configuration later asks for a longer wait.
        return claimed_ || (startTime_ != 0 && inTime && context_.now - startTime_ >= needed);
    }

    void Save() {
        // The whole row is replaced, so the fields that an action left alone must hold what the
        // constructor loaded.
        context_.db.Run("REPLACE INTO offers VALUES (?, ?, ?, ?, ?, ?)", context_.player, offer_.titleId, offer_.id,
                        startTime_, int{claimed_}, int{deleted_});
    }

    Context& context_;
    // Refers to the entry in the configuration, which must outlive this object.
    const Offer& offer_;
    std::int64_t startTime_ = 0;
    bool claimed_ = false;
    bool deleted_ = false;
};

const Offer& NamedOffer(const Context& context, const Input& argument) {
    const std::string id = argument["offerId"].Text();
    const std::string titleId = argument["titleId"].Text();
    // Both ids must match, so two titles may use the same offer id.
    for (const Offer& offer : context.config.offers)
        if (offer.id == id && offer.titleId == titleId)
            return offer;
    throw Refusal("There is no such offer");
}

json::object Describe(const Context& context, const Offer& offer) {
    return {{"title", offer.title},           {"id", offer.id},           {"titleId", offer.titleId},
            {"hoursLimit", offer.hoursLimit}, {"reward", offer.reward},   {"iconUrl", context.FullUrl(offer.iconUrl)},
            {"storeUrl", offer.storeUrl},     {"desc", offer.description}};
}

} // namespace

json::object GetOfferWalls(Context& context, const Input&) {
    json::array offers;
    // Deleted offers are listed too, with their flag set in the data.
    for (const Offer& offer : context.config.offers)
        offers.push_back(
            json::object{{"config", Describe(context, offer)}, {"data", OfferState(context, offer).ToJson()}});
    return {{"offers", std::move(offers)}};
}

json::object AcceptOffer(Context& context, const Input& argument) {
    OfferState state(context, NamedOffer(context, argument));
    state.Accept();
    return {{"code", 200}, {"offer", state.ToJson()}};
}

json::object ClaimOfferReward(Context& context, const Input& argument) {
    const Offer& offer = NamedOffer(context, argument);
    OfferState state(context, offer);
    state.Claim();
    // The wallet is answered as it stands after the reward.
    return {{"code", 200}, {"wallet", ChangeBalance(context, offer.reward)}, {"offer", state.ToJson()}};
}

json::object DeleteOffer(Context& context, const Input& argument) {
    OfferState state(context, NamedOffer(context, argument));
    state.Delete();
    return {{"code", 200}, {"offer", state.ToJson()}};
}

json::object CompleteOfferWallAction(Context& context, const Input&) {
    ChangeBalance(context, context.config.offerWallActionReward);
    return {{"code", 200}, {"reward", context.config.offerWallActionReward}};
}

} // namespace DevBackend::Scripts
