#pragma once

#include "QuenvarFramework.Core/Modules/IModule.h"

namespace QuenvarFramework {

struct CompletedOffer {
    std::string id;
    int reward = 0;
};

/// Has the server credit the actions that the player completes for an offer wall.
class IOfferWallReceiver : public virtual IModule {
public:
    static void Describe(TypeBuilder<IOfferWallReceiver>& type);

    virtual Event<const CompletedOffer&>& OnOfferCompleted() = 0;

    /// Rejects if the offer has been completed before, or if the server refuses it.
    virtual IPromise<> CompleteOffer(const std::string& id) = 0;
};

} // namespace QuenvarFramework
