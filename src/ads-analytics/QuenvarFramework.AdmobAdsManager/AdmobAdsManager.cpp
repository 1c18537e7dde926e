/*
 * Sets up the ads module, picks its ad units and runs the banner. Start-up begins one load of each
 * full-screen kind, and the library's answers come back through `OnMainThread`. The banner is
 * created when first wanted, and replaced by a new one after a failed load.
 */
#include "ads-analytics/QuenvarFramework.AdmobAdsManager/AdmobAdsManager.h"

#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "platform/ads/TestAds.h"

namespace QuenvarFramework {
namespace {

constexpr float BannerRetrySeconds = 3;

} // namespace

void AdmobAdsManager::Describe(TypeBuilder<AdmobAdsManager>& type) {
    type.Namespace("QuenvarFramework.AdmobAdsManager")
        .Base<AdsManagerBase>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<AdmobConfig>())
        .Declare(DependsOnModules::Of<ITimer>());
}

IPromise<> AdmobAdsManager::GetInitPromise() {
    // Called for its exception: without a configuration, start-up stops here, before the library
    // is touched. The dispatcher comes next because the library's callbacks pass through it. The
    // promise returned is already resolved, so start-up waits for neither the library nor a first
    // ad.
    Settings();
    Dispatcher::Initialize();
    if (!Slot<Device>().IsEditor()) {
        Slot<Platform::AdsLibrary>().Initialize(OnMainThread([this] { Log("Admob adapters fully initialized"); }));
        TryAddRewardedToCache();
        TryAddInterstitialToCache();
    }
    return Promise<>::Resolved();
}

void AdmobAdsManager::Unload() {
    banner_.reset();
    rewardedShow_ = {};
    interstitialShow_ = {};
}

void AdmobAdsManager::ArmLoadTimeout(const Action<const std::string&>& fail) {
    const float seconds = Settings()->loadTimeout;
    // The timer is not cancelled when the load ends, so `fail` may run long after an answer has
    // come.
    if (seconds > 0)
        GetApp()->Timer()->WaitForUnscaled(seconds).Done(
            Guard(this, [fail, seconds] { fail(Format("No answer in {0} s", seconds)); }));
}

std::shared_ptr<const AdmobConfig> AdmobAdsManager::Settings() const {
    if (auto config = GetModuleConfig<AdmobConfig>())
        return config;
    throw Error(ErrorKind::InvalidOperation, "AdmobAdsManager needs an AdmobConfig");
}

AdmobConfig::AdsConfig AdmobAdsManager::GetConfig() const {
    if (!Settings()->useTestAds)
        return Settings()->androidConfig;
    const Platform::AdUnits& units = Platform::AndroidTestUnits;
    // Filled by position, so it depends on the order of the members of `AdsConfig`. Test banners
    // sit at the bottom, whatever `androidConfig` says.
    return {"", units.rewarded, units.interstitial, units.banner, AdBannerPosition::Bottom};
}

// ---- The banner

void AdmobAdsManager::SetBannerShown(bool shown) {
    bannerShown_.SetValue(shown);
    // Read back, since an observer may have asked for the opposite.
    if (banner_)
        banner_->SetVisible(bannerShown_.Value());
    else if (bannerShown_.Value())
        TryInitBanner();
}

void AdmobAdsManager::TryInitBanner() {
    if (!IsBannerEnabled())
        return;
    // The old banner goes before the new one is created, so there are never two. Visibility is set
    // before loading, so a retry made while the banner is hidden does not bring it up.
    banner_.reset();
    banner_ = Slot<Platform::AdsLibrary>().CreateBanner(
        GetConfig().bannerUnitId, GetBannerPosition(),
        {.onFailedToLoad = OnMainThread<const std::string&>([this](const auto&) { Banner_OnAdFailedToLoad(); }),
         .onOpening = OnMainThread([this] { Banner_OnAdOpening(); })});
    banner_->SetVisible(bannerShown_.Value());
    banner_->Load();
    bannerStateChanged_.Raise();
}

Platform::BannerEdge AdmobAdsManager::GetBannerPosition() const {
    return GetConfig().bannerPosition == AdBannerPosition::Top ? Platform::BannerEdge::Top
                                                               : Platform::BannerEdge::Bottom;
}

void AdmobAdsManager::Banner_OnAdFailedToLoad() {
    GetApp()->Timer()->WaitForUnscaled(BannerRetrySeconds).Done(Bind(this, &AdmobAdsManager::TryInitBanner));
}

void AdmobAdsManager::Banner_OnAdOpening() {
    bannerStateChanged_.Raise();
    // Checked after the event, since an observer may have hidden the banner. The call sets the
    // same value again, and so serves to repeat `SetVisible(true)`.
    if (bannerShown_.Value())
        SetBannerShown(true);
}

} // namespace QuenvarFramework
