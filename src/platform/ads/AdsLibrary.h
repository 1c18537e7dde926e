#pragma once

#include "engine/base/Delegate.h"

#include <string>

namespace Platform {

/// What an ad reports. These run on the library's own thread, so each owns all that it touches: no `Ref`, `Bind` or
/// `Guard` may be used there. One may still come after its ad is destroyed, but none once the engine quits.
struct AdCallbacks {
    Engine::Action<> onLoaded = {};
    Engine::Action<const std::string&> onFailedToLoad = {};
    Engine::Action<> onOpening = {}; ///< For a banner: the player has tapped it.
    Engine::Action<const std::string&> onFailedToShow = {};
    Engine::Action<> onRewardEarned = {};
    Engine::Action<> onClosed = {};
};

/// A rewarded ad or an interstitial, good for one show. While it is on the screen it takes all input and the
/// application is paused. Destroying it ends its load or its show without a word.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

enum class BannerEdge { Top, Bottom };

/// A strip as wide as the screen. It appears once it has loaded, unless it has been hidden.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    virtual void Load() = 0;
    virtual void SetVisible(bool visible) = 0;
};

/// A slot: the ads library, called on the main thread. The default one shows test ads; see TestAds.h.
class AdsLibrary : public Engine::Object {
public:
    static std::shared_ptr<AdsLibrary> CreateDefault();

    /// Ads may be loaded at once, without waiting for the callback.
    virtual void Initialize(Engine::Action<> onInitialized) = 0;

    virtual std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId, AdCallbacks callbacks) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerEdge edge,
                                                   AdCallbacks callbacks) = 0;
};

} // namespace Platform
