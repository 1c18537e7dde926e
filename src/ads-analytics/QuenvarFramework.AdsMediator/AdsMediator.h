#pragma once

#include "QuenvarFramework.Core/Modules/ModuleLink.h"
#include "ads-analytics/QuenvarFramework.Ads/AdsManagerBase.h"

namespace QuenvarFramework {

struct AdsMediatorConfig : ModuleConfig {
    static void Describe(TypeBuilder<AdsMediatorConfig>& type);

    /// Implementations of `IAdsManager`, the preferred one first.
    std::vector<ModuleLink> adManagers;
};

/// One ad manager in front of several. It creates them one after another, leaving out those that fail, raises their
/// events as its own, and hands each request to the first that can serve it. In the editor every show succeeds at once.
class AdsMediator : public AdsManagerBase {
public:
    AdsMediator() = default;
    explicit AdsMediator(const ModuleConfigLink& configLink) { SetConfig(configLink); }

    static void Describe(TypeBuilder<AdsMediator>& type);

    bool IsRewardedReady() override;
    bool IsInterstitialReady() override;
    bool IsBannerEnabled() const override;

    /// Only the first manager shows banners.
    void SetBannerShown(bool shown) override;
    IPromise<RewardedShowResult> ShowRewarded(const std::string& placementId) override;
    IPromise<bool> ShowRewardedWithLoadingWindow(const std::string& placementId) override;
    IPromise<> ShowInterstitial(const std::string& placementId) override;

protected:
    IPromise<> GetInitPromise() override;

private:
    void CreateNextManager(std::size_t index, const Promise<>& promise);
    void Add(IAdsManager& manager);

    template <class... Args>
    void Relay(IAdsManager& manager, Event<Args...>& (IAdsManager::*event)());

    template <class Question>
    Ref<IAdsManager> FirstThat(Question question) const;

    std::shared_ptr<AdsMediatorConfig> config_;
    std::vector<Ref<IAdsManager>> managers_;
};

} // namespace QuenvarFramework
