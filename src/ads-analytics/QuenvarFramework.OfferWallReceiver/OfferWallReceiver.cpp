#include "ads-analytics/QuenvarFramework.OfferWallReceiver/OfferWallReceiver.h"

#include "QuenvarFramework.Core/Contracts/ICloudConfigManager.h"
#include "QuenvarFramework.Core/Contracts/ISerializator.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"

#include <algorithm>
#include <utility>

namespace QuenvarFramework {
namespace {

constexpr float ResendSeconds = 10;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void OfferWallReceiver::OfferWallCache::Describe(TypeBuilder<OfferWallCache>& type) {
    type.Name("OfferWallCache")
        .Field("completedOffers", &OfferWallCache::completedOffers)
        .Field("pendingOffers", &OfferWallCache::pendingOffers);
}

void OfferWallReceiver::CompleteOfferResponse::Describe(TypeBuilder<CompleteOfferResponse>& type) {
    type.Field("code", &CompleteOfferResponse::code)
        .Field("error", &CompleteOfferResponse::error)
        .Field("reward", &CompleteOfferResponse::reward);
}

void OfferWallReceiver::Describe(TypeBuilder<OfferWallReceiver>& type) {
    type.Namespace("QuenvarFramework.OfferWallReceiver")
        .Base<Module>()
        .Implements<IOfferWallReceiver>()
        .Declare(DependsOnModules::Of<ICloudConfigManager, ICloudScriptManager>());
}

IPromise<> OfferWallReceiver::GetInitPromise() {
    const Ref<ISerializator> store = GetApp()->Serializator();
    if (const auto stored = store->Exists<OfferWallCache>() ? store->Deserialize<OfferWallCache>() : nullptr)
        cache_ = *stored;
    else
        Store();
    cloudScript_ = GetApp()->GetModule<ICloudScriptManager>();
    TryToCompletePendingOffers();
    return Promise<>::Resolved();
}

IPromise<> OfferWallReceiver::CompleteOffer(const std::string& id) {
    if (Contains(cache_.completedOffers, id))
        return Promise<>::Rejected(MakeError("Offer already completed"));
    if (const auto sent = outstanding_.find(id); sent != outstanding_.end())
        return sent->second;

    // The script takes no argument: the server is not told which action it was.
    const auto answer =
        cloudScript_->ExecuteCloudScript<CompleteOfferResponse>("CompleteOfferWallAction", nullptr, true);
    const auto promise = Promise<>::Create();
    outstanding_.emplace(id, promise);
    answer.Done(
        Guard(this, [this, id](const CloudScriptResult<CompleteOfferResponse>& result) { OnAnswer(id, result); }));
    return promise;
}

void OfferWallReceiver::OnAnswer(const std::string& id, const CloudScriptResult<CompleteOfferResponse>& result) {
    const Promise<> promise = outstanding_.extract(id).mapped();
    const bool answered = result.code == CloudScriptResponseCode::OK;

    // The lists change before anybody is told, so that a listener who asks again, or throws, cannot earn a second
    // credit.
    if (answered && result.reply.code == 200) {
        std::erase(cache_.pendingOffers, id);
        cache_.completedOffers.push_back(id);
        Store();
        promise.Resolve();
        offerCompleted_.Raise({id, result.reply.reward});
        return;
    }
    if (!Contains(cache_.pendingOffers, id)) {
        cache_.pendingOffers.push_back(id);
        Store();
        ArmResend();
    }
    promise.Reject(MakeError(answered ? result.reply.error : EnumName(result.code)));
}

void OfferWallReceiver::TryToCompletePendingOffers() {
    resendArmed_ = false;
    // A copy, since an answer may come at once and change the list.
    for (const std::string& id : std::vector(cache_.pendingOffers))
        CompleteOffer(id);
    if (!cache_.pendingOffers.empty())
        ArmResend();
}

// One pass at a time resends every pending id, so each id that fails only needs the next pass to be on its way.
void OfferWallReceiver::ArmResend() {
    if (std::exchange(resendArmed_, true))
        return;
    GetApp()->Timer()->WaitForUnscaled(ResendSeconds).Done(Bind(this, &OfferWallReceiver::TryToCompletePendingOffers));
}

void OfferWallReceiver::Store() {
    GetApp()->Serializator()->Serialize(cache_, true);
}

} // namespace QuenvarFramework
