/*
 * Keeps the offers fetched from the server and runs the scripts that accept, delete or claim one.
 * FetchOffersData replaces the list, and GetStatus and GetTimeLeft compute their results from an
 * offer's state and the server clock on each call. The three changes go through ChangeOffer, which
 * sorts out failures, and then UpdateOffer, which writes the returned state into the listed offer.
 * Objects handed out by GetOffers are shared with the list, so their holders see that change.
 */
#include "QuenvarFramework.VantrelOfferWall/VantrelOfferWall.h"

#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"

namespace QuenvarFramework {
namespace {

// The argument of each script that changes an offer. UpdateOffer matches answers by the same two
// ids.
struct OfferName {
    static void Describe(TypeBuilder<OfferName>& type) {
        type.Field("offerId", &OfferName::offerId).Field("titleId", &OfferName::titleId);
    }

    std::string offerId;
    std::string titleId;
};

// These three are the scripts' replies.

struct GetOfferWallDataRequest {
    static void Describe(TypeBuilder<GetOfferWallDataRequest>& type) {
        type.Field("offers", &GetOfferWallDataRequest::offers);
    }

    // Empty if the reply has no list, which fails the fetch. A list with no entries is a valid
    // answer and clears the wall.
    std::optional<std::vector<OfferData>> offers;
};

struct AcceptOfferRequest {
    static void Describe(TypeBuilder<AcceptOfferRequest>& type) {
        type.Field("error", &AcceptOfferRequest::error)
            .Field("code", &AcceptOfferRequest::code)
            .Field("offer", &AcceptOfferRequest::offer);
    }

    std::optional<std::string> error;
    // Only 200 counts as success, so the default of 0 is a failure.
    int code = 0;
    std::optional<OfferData::Data> offer;
};

struct ClaimOfferRewardRequest : AcceptOfferRequest {
    static void Describe(TypeBuilder<ClaimOfferRewardRequest>& type) {
        type.Base<AcceptOfferRequest>().Field("wallet", &ClaimOfferRewardRequest::wallet);
    }

    std::optional<Wallet> wallet;
};

} // namespace

void OfferWallConfig::Describe(TypeBuilder<OfferWallConfig>& type) {
    type.Namespace("QuenvarFramework.Vantrel").Field("offers", &OfferWallConfig::offers);
}

void VantrelOfferWall::Describe(TypeBuilder<VantrelOfferWall>& type) {
    type.Namespace("QuenvarFramework.Vantrel")
        .Base<Module>()
        .Implements<ICustomOfferWall>()
        .Declare(DependsOnModules::Of<ICloudScriptManager, ICloudConfigManager>());
}

IPromise<> VantrelOfferWall::GetInitPromise() {
    // The fetch below calls through this reference, so it has to be set first.
    cloudScript_ = GetApp()->GetModule<ICloudScriptManager>();
    const auto started = Promise<>::Create();
    // Start-up goes on even if the fetch is rejected; the wall is then empty until a later fetch
    // succeeds.
    FetchOffersData().Always([started] { started.Resolve(); });
    return started;
}

// ---- The list

IPromise<> VantrelOfferWall::FetchOffersData() {
    // A clock that has been set back must not hold the fetches off until it has caught up.
    if (const std::int64_t age = Now() - lastFetchTime_; age >= 0 && age < minTimeBetweenDataFetch_)
        return Promise<>::Resolved();

    const auto fetched = Promise<>::Create();
    cloudScript_->ExecuteCloudScript<GetOfferWallDataRequest>("GetOfferWalls")
        .Done(Guard(this, [this, fetched](const CloudScriptResult<GetOfferWallDataRequest>& result) {
            if (result.code != CloudScriptResponseCode::OK || !result.reply.offers)
                return fetched.Reject(MakeError(EnumName(result.code)));
            // Only a good reply moves this time, so a failed fetch can be repeated at once. After
            // a success at 100, a call at 105 has an age of 5 and resolves without asking, while
            // one at 110 asks again.
            lastFetchTime_ = Now();
            // The new list holds new objects. A pointer kept from before the fetch still works,
            // but later answers no longer update what it points to.
            offers_.clear();
            for (const OfferData& offer : *result.reply.offers)
                offers_.push_back(std::make_shared<OfferData>(offer));
            fetched.Resolve();
        }));
    return fetched;
}

std::vector<std::shared_ptr<OfferData>> VantrelOfferWall::GetOffers() const {
    // The vector is copied so that leaving out deleted offers does not remove them from the
    // module's own list.
    std::vector<std::shared_ptr<OfferData>> offers = offers_;
    std::erase_if(offers, [](const std::shared_ptr<OfferData>& offer) { return offer->data.deleted; });
    return offers;
}

Duration VantrelOfferWall::GetTimeLeft(const OfferData& offerData) const {
    const OfferData::Data& state = offerData.data;
    // Zero here means that no time is running, not that it has run out. IsExpired has to tell the
    // two apart.
    if (state.startTimestamp == 0 || state.completed || offerData.config.hoursLimit == 0)
        return {};
    // With a start at 1000, a limit of 2 hours and the clock at 4600, 3600 seconds are used and
    // one hour is left. Past the limit the result is negative. The saturating subtraction keeps
    // extreme timestamps from overflowing.
    const std::int64_t secondsUsed = SaturatingSubtract(Now(), state.startTimestamp);
    return Duration::FromHours(offerData.config.hoursLimit) - Duration::FromSeconds(static_cast<double>(secondsUsed));
}

OfferStatus VantrelOfferWall::GetStatus(const OfferData& offerData) const {
    const OfferData::Data& state = offerData.data;
    // The order of these checks decides the status. Completion is tested before expiry, so a
    // reward can still be claimed after the time limit has passed.
    if (state.deleted)
        return OfferStatus::Deleted;
    if (state.completed)
        return state.claimed ? OfferStatus::Completed : OfferStatus::RewardAvailable;
    if (state.startTimestamp != 0)
        return IsExpired(offerData) ? OfferStatus::Expired : OfferStatus::InProgress;
    return OfferStatus::Available;
}

bool VantrelOfferWall::IsExpired(const OfferData& offerData) const {
    // An offer without a limit has zero time left by GetTimeLeft, so without the first test it
    // would count as expired.
    return offerData.config.hoursLimit != 0 && GetTimeLeft(offerData) <= Duration();
}

std::int64_t VantrelOfferWall::Now() const {
    return GetApp()->ServerTime()->Now().Value();
}

// ---- Changes

template <class Reply, class T>
void VantrelOfferWall::ChangeOffer(const char* script, const Offer& offer, const Promise<T>& result,
                                   Action<const Reply&> onSuccess) {
    cloudScript_->ExecuteCloudScript<std::optional<Reply>>(script, OfferName{offer.id, offer.titleId}, true)
        .Done([result, onSuccess](const CloudScriptResult<std::optional<Reply>>& answer) {
            // The script call can fail, its reply can be absent, or the reply can carry its own
            // error code. The reply is read only after the check that it exists.
            if (answer.code != CloudScriptResponseCode::OK)
                result.Reject(MakeError(EnumName(answer.code)));
            else if (!answer.reply)
                result.Reject(MakeError("No response"));
            else if (answer.reply->code != 200)
                result.Reject(MakeError(answer.reply->error.value_or(EnumName(answer.code))));
            else
                onSuccess(*answer.reply);
        });
}

IPromise<std::shared_ptr<OfferData>> VantrelOfferWall::AcceptOffer(const Offer& offer) {
    const auto accepted = Promise<std::shared_ptr<OfferData>>::Create();
    // The store address is copied because `offer` is a reference and the answer arrives later,
    // when a fetch may have replaced the list.
    const auto onSuccess = Guard(this, [this, accepted, storeUrl = offer.storeUrl](const AcceptOfferRequest& reply) {
        // The state is written before the promise resolves, so listeners that read the status
        // already see the offer as accepted.
        accepted.Resolve(UpdateOffer(reply.offer));
        if (!storeUrl.empty())
            Slot<Device>().OpenLink(storeUrl);
    });
    ChangeOffer<AcceptOfferRequest>("AcceptOffer", offer, accepted, onSuccess);
    return accepted;
}

IPromise<> VantrelOfferWall::DeleteOffer(const Offer& offer) {
    const auto deleted = Promise<>::Create();
    const auto onSuccess = Guard(this, [this, deleted](const AcceptOfferRequest& reply) {
        // The returned state replaces the old one, and GetOffers leaves the offer out once that
        // state is marked deleted.
        UpdateOffer(reply.offer);
        deleted.Resolve();
    });
    ChangeOffer<AcceptOfferRequest>("DeleteOffer", offer, deleted, onSuccess);
    return deleted;
}

IPromise<ClaimedOffer> VantrelOfferWall::ClaimOfferReward(const Offer& offer) {
    const auto claimed = Promise<ClaimedOffer>::Create();
    const auto onSuccess = Guard(this, [this, claimed](const ClaimOfferRewardRequest& reply) {
        const Ref<IWalletManager> wallet = GetApp()->GetModule<IWalletManager>();
        // The wallet module takes the new balance before the claim resolves, so listeners of the
        // claim find it up to date.
        if (reply.wallet)
            wallet->ForceRefresh(reply.wallet->pyxaCredits);
        // A reply without a wallet is answered with the balance and country that the module holds
        // now.
        const Wallet current = reply.wallet.value_or(Wallet{wallet->Credits().Value(), wallet->Country()});
        claimed.Resolve({current, UpdateOffer(reply.offer)});
    });
    ChangeOffer<ClaimOfferRewardRequest>("ClaimOfferReward", offer, claimed, onSuccess);
    return claimed;
}

std::shared_ptr<OfferData> VantrelOfferWall::UpdateOffer(const std::optional<OfferData::Data>& state) {
    for (const std::shared_ptr<OfferData>& offer : offers_) {
        // An empty state matches nothing, so the result is null. Only `data` is replaced; the
        // offer's config and its shared object stay.
        if (state && offer->data.id == state->id && offer->data.titleId == state->titleId) {
            offer->data = *state;
            return offer;
        }
    }
    return nullptr;
}

} // namespace QuenvarFramework
