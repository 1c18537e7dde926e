/*
 * Creates the configured ad managers in list order and passes each request to the first one that
 * is ready. Those that were created join managers_, whose order is the order of preference and
 * decides every later choice. Their events are subscribed to once, when they are added, and raised
 * again as the mediator's own, so listeners need to know only the mediator.
 */
#include "ads-analytics/QuenvarFramework.AdsMediator/AdsMediator.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"

#include <algorithm>

namespace QuenvarFramework {

void AdsMediatorConfig::Describe(TypeBuilder<AdsMediatorConfig>& type) {
    type.Namespace("QuenvarFramework.AdsMediator")
        .Base<ModuleConfig>()
        .Field("adManagers", &AdsMediatorConfig::adManagers);
}

void AdsMediator::Describe(TypeBuilder<AdsMediator>& type) {
    type.Namespace("QuenvarFramework.AdsMediator")
        .Base<AdsManagerBase>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<AdsMediatorConfig>());
}

IPromise<> AdsMediator::GetInitPromise() {
    config_ = GetModuleConfig<AdsMediatorConfig>();
    if (!config_)
        throw Error(ErrorKind::InvalidOperation, "AdsMediator needs an AdsMediatorConfig");
    const auto promise = Promise<>::Create();
    CreateNextManager(0, promise);
    return promise;
}

// Creates one manager and calls itself for the next when that one is done, whether it succeeded or
// not. In a list of three whose second fails, places 0 and 2 are added, place 1 is logged, and
// index 3 resolves the promise.
void AdsMediator::CreateNextManager(std::size_t index, const Promise<>& promise) {
    if (index >= config_->adManagers.size())
        return promise.Resolve();
    GetApp()->CreateModule(config_->adManagers[index]).Always(Guard(this, [this, index, promise](Ref<IModule> module) {
        // The mediator is an ad manager too; adding itself would make its events and requests go
        // round without end.
        if (const Ref<IAdsManager> manager = module.As<IAdsManager>(); manager && manager != this)
            Add(*manager);
        else
            Engine::Log::Warning(Format("The ad manager at place {0} of the mediator's list is left out", index));
        CreateNextManager(index + 1, promise);
    }));
}

// The same accessor pointer is used twice: on the manager to find the event to listen to, and on
// the mediator to find the one to raise.
template <class... Args>
void AdsMediator::Relay(IAdsManager& manager, Event<Args...>& (IAdsManager::*event)()) {
    (manager.*event)().Subscribe(Guard(this, [this, event](Args... args) { (this->*event)().Raise(args...); }));
}

void AdsMediator::Add(IAdsManager& manager) {
    // Copies later changes of any manager's banner state into the mediator's own flag.
    manager.BannerShown().OnValueChanged().Subscribe(Bind(&bannerShown_, &StatefulEvent<bool>::SetValue));
    Relay(manager, &IAdsManager::OnRewardedAdLoaded);
    Relay(manager, &IAdsManager::OnRewardedAttemptToShow);
    Relay(manager, &IAdsManager::OnRewardedClosed);
    Relay(manager, &IAdsManager::OnRewardedError);
    Relay(manager, &IAdsManager::OnRewardedShowStarted);
    Relay(manager, &IAdsManager::OnRewardedSuccessfully);
    Relay(manager, &IAdsManager::OnInterstitialWatched);
    Relay(manager, &IAdsManager::OnRewardedAdRequested);
    Relay(manager, &IAdsManager::OnRewardedAdLoadingFailed);
    managers_.emplace_back(&manager);
}

template <class Question>
Ref<IAdsManager> AdsMediator::FirstThat(Question question) const {
    // Asks in list order and stops at the first yes, so managers further down are not asked. The
    // result is null when none agrees.
    const auto found = std::ranges::find_if(managers_, question);
    return found == managers_.end() ? nullptr : *found;
}

bool AdsMediator::IsRewardedReady() {
    return Slot<Device>().IsEditor() || FirstThat(&IAdsManager::IsRewardedReady);
}

bool AdsMediator::IsInterstitialReady() {
    return Slot<Device>().IsEditor() || FirstThat(&IAdsManager::IsInterstitialReady);
}

bool AdsMediator::IsBannerEnabled() const {
    return std::ranges::any_of(managers_, &IAdsManager::IsBannerEnabled);
}

void AdsMediator::SetBannerShown(bool shown) {
    if (!managers_.empty())
        managers_.front()->SetBannerShown(shown);
}

IPromise<RewardedShowResult> AdsMediator::ShowRewarded(const std::string& placementId) {
    // Resolves without raising any of the rewarded events, unlike a show that goes through a
    // manager.
    if (Slot<Device>().IsEditor())
        return Promise<RewardedShowResult>::Resolved(RewardedShowResult::Success);
    if (const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsRewardedReady))
        return ready->ShowRewarded(placementId);
    return Promise<RewardedShowResult>::Resolved(RewardedShowResult::NotReady);
}

IPromise<bool> AdsMediator::ShowRewardedWithLoadingWindow(const std::string& placementId) {
    if (Slot<Device>().IsEditor())
        return Promise<bool>::Resolved(true);
    if (managers_.empty())
        return Promise<bool>::Resolved(false);
    const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsRewardedReady);
    // With nothing ready the first manager still gets the request, because a loading window can
    // wait and ask again where a plain show would have to give up.
    return (ready ? ready : managers_.front())->ShowRewardedWithLoadingWindow(placementId);
}

IPromise<> AdsMediator::ShowInterstitial(const std::string& placementId) {
    if (Slot<Device>().IsEditor())
        return Promise<>::Resolved();
    if (const Ref<IAdsManager> ready = FirstThat(&IAdsManager::IsInterstitialReady))
        return ready->ShowInterstitial(placementId);
    // This promise carries no result value, so having no interstitial is told by rejecting it.
    return Promise<>::Rejected(MakeError(""));
}

} // namespace QuenvarFramework
