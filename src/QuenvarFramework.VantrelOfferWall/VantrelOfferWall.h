#pragma once

#include "QuenvarFramework.Core/Contracts/ICustomOfferWall.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

class ICloudScriptManager;

/// Offers as a studio authors them for its server. The client reads only what the server sends.
struct OfferWallConfig final : Asset {
    static void Describe(TypeBuilder<OfferWallConfig>& type);

    std::vector<Offer> offers;
};

/// The wall of other apps to install for a reward. The server keeps the offers and the player's state of each; this
/// module only derives a status and a remaining time from them.
///
/// An answer changes the listed offer in place, and a fetch replaces the list. An answer for an offer that is not
/// listed resolves with a null offer.
class VantrelOfferWall final : public Module, public ICustomOfferWall {
public:
    static void Describe(TypeBuilder<VantrelOfferWall>& type);

    std::vector<std::shared_ptr<OfferData>> GetOffers() const override;
    IPromise<> FetchOffersData() override;
    Duration GetTimeLeft(const OfferData& offerData) const override;
    OfferStatus GetStatus(const OfferData& offerData) const override;

    /// Opens the offer's store page once the promise's listeners have run.
    IPromise<std::shared_ptr<OfferData>> AcceptOffer(const Offer& offer) override;
    IPromise<> DeleteOffer(const Offer& offer) override;
    IPromise<ClaimedOffer> ClaimOfferReward(const Offer& offer) override;

private:
    IPromise<> GetInitPromise() override;

    /// Runs a script that changes one offer. A failure rejects `result`; a success is left to `onSuccess`.
    template <class Reply, class T>
    void ChangeOffer(const char* script, const Offer& offer, const Promise<T>& result, Action<const Reply&> onSuccess);

    std::shared_ptr<OfferData> UpdateOffer(const std::optional<OfferData::Data>& state);
    bool IsExpired(const OfferData& offerData) const;
    std::int64_t Now() const;

    std::vector<std::shared_ptr<OfferData>> offers_;
    Ref<ICloudScriptManager> cloudScript_;
    std::int64_t lastFetchTime_ = 0;
    std::int64_t minTimeBetweenDataFetch_ = 10;
};

} // namespace QuenvarFramework
