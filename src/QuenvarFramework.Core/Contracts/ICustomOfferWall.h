#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"
#include "QuenvarFramework.Core/SharedData/Offer.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "engine/base/DateTime.h"

namespace QuenvarFramework {

struct ClaimedOffer {
    Wallet wallet;
    std::shared_ptr<OfferData> offer;
};

/// The SDK's own wall of apps to install, which the server keeps.
class ICustomOfferWall : public virtual IModule {
public:
    static void Describe(TypeBuilder<ICustomOfferWall>& type);

    /// The fetched offers that are not deleted.
    virtual std::vector<std::shared_ptr<OfferData>> GetOffers() const = 0;

    virtual IPromise<std::shared_ptr<OfferData>> AcceptOffer(const Offer& offer) = 0;

    /// Resolves once the list is fresh enough.
    virtual IPromise<> FetchOffersData() = 0;

    /// Negative once the limit has passed; zero for an offer whose time is not running.
    virtual Duration GetTimeLeft(const OfferData& offerData) const = 0;
    virtual OfferStatus GetStatus(const OfferData& offerData) const = 0;

    virtual IPromise<> DeleteOffer(const Offer& offer) = 0;
    virtual IPromise<ClaimedOffer> ClaimOfferReward(const Offer& offer) = 0;
};

} // namespace QuenvarFramework
