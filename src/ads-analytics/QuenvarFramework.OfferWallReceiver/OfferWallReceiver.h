#pragma once

#include "QuenvarFramework.Core/Contracts/ICloudScriptManager.h"
#include "QuenvarFramework.Core/Contracts/IOfferWallReceiver.h"
#include "QuenvarFramework.Core/Modules/Module.h"

#include <map>

namespace QuenvarFramework {

/// Has the server credit each offer-wall action once. One that fails is stored, and sent again every ten seconds until
/// it is credited, across launches too. A caller whose id is already on its way shares that request's outcome.
class OfferWallReceiver : public Module, public IOfferWallReceiver {
public:
    static void Describe(TypeBuilder<OfferWallReceiver>& type);

    Event<const CompletedOffer&>& OnOfferCompleted() override { return offerCompleted_; }
    IPromise<> CompleteOffer(const std::string& id) override;

protected:
    IPromise<> GetInitPromise() override;

private:
    struct OfferWallCache {
        static void Describe(TypeBuilder<OfferWallCache>& type);

        std::vector<std::string> completedOffers;
        std::vector<std::string> pendingOffers;
    };

    struct CompleteOfferResponse {
        static void Describe(TypeBuilder<CompleteOfferResponse>& type);

        int code = 0;
        std::string error;
        int reward = 0;
    };

    void OnAnswer(const std::string& id, const CloudScriptResult<CompleteOfferResponse>& result);
    void TryToCompletePendingOffers();
    void ArmResend();
    void Store();

    Event<const CompletedOffer&> offerCompleted_;
    Ref<ICloudScriptManager> cloudScript_;
    OfferWallCache cache_;
    std::map<std::string, Promise<>> outstanding_;
    bool resendArmed_ = false;
};

} // namespace QuenvarFramework
