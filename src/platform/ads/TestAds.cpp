/*
 * Stands in for an ads network with views made from templates. Load waits for the set time and
 * then reports success or failure; a full-screen ad opens its view on Show, a banner as soon as it
 * has loaded. Waits and views live on the main thread, while reports are posted to the one
 * CallbackThread that all ads of a library share. Its object survives scene changes and is the
 * parent of the views, so they survive too.
 */
#include "platform/ads/TestAds.h"

#include "engine/assets/Resources.h"
#include "engine/base/Slot.h"
#include "platform/ads/CallbackThread.h"
#include "platform/ads/TestAdViews.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr const char* RewardedTemplate = "TestAds/RewardedTestAd";
constexpr const char* InterstitialTemplate = "TestAds/InterstitialTestAd";
constexpr const char* BannerTemplate = "TestAds/BannerTestAd";

/// An ad's load, its view and its reports. The thread's object is the parent of every view, and runs the waits.
template <class View>
class TestAd : public Object {
public:
    TestAd(Ref<CallbackThread> thread, const char* path, std::string unitId, AdCallbacks callbacks)
        : callbacks_(std::move(callbacks)), thread_(std::move(thread)), path_(path), unitId_(std::move(unitId)) {}

    // Ends a pending load or show and removes the view without a report. Reports already posted
    // still run.
    ~TestAd() override {
        wait_.Stop();
        DestroyView();
    }

protected:
    /// Runs `then` after `seconds` of real time, at the earliest in the next frame, unless the ad is gone by then.
    void After(float seconds, Action<> then) { wait_ = thread_->StartRoutine(Delay(seconds, std::move(then))); }

    /// Reports how the load has ended, and says whether it has succeeded.
    bool FinishLoad() {
        // The later checks override the configured error, so an empty unit name or a missing
        // template fails the load even when the settings ask for success. An empty error means
        // success.
        std::string error = Slot<TestAdsSettings>().loadError;
        if (unitId_.empty())
            error = "The ad unit has no name";
        else if (!Resources::Load<View>(path_))
            error = "There is no template " + path_;
        if (error.empty())
            Report(callbacks_.onLoaded);
        else
            Report(callbacks_.onFailedToLoad, error);
        return error.empty();
    }

    void CreateView() { view_ = Instantiate(Resources::Load<View>(path_), &thread_->Owner()); }

    // The reference is cleared first, so a second call, as from the destructor after Close, finds
    // nothing to destroy.
    void DestroyView() {
        if (const Ref<View> view = std::exchange(view_, nullptr))
            view->Owner().Destroy();
    }

    // Searches the parent shared by all ads, so it also finds another ad's view. Rewarded ads and
    // interstitials have the same view type and exclude each other; a banner has its own and does
    // not count.
    bool IsAnyViewShown() const { return static_cast<bool>(thread_->Owner().GetComponentInChildren<View>()); }

    template <class... Args>
    void Report(const Action<const Args&...>& callback, const Args&... args) {
        // Callback and arguments are copied into the closure, so it needs nothing of the ad when
        // it runs on the other thread.
        thread_->Post([callback, args...] { callback(args...); });
    }

    const AdCallbacks callbacks_;
    Ref<View> view_;

private:
    static Routine Delay(float seconds, Action<> then) {
        co_await RealSeconds(seconds);
        then();
    }

    Ref<CallbackThread> thread_;
    std::string path_;
    std::string unitId_;
    RoutineHandle wait_;
};

class FullScreenTestAd final : public TestAd<TestAdScreen>, public FullScreenAd {
public:
    FullScreenTestAd(Ref<CallbackThread> thread, bool rewarded, std::string unitId, AdCallbacks callbacks)
        : TestAd(std::move(thread), rewarded ? RewardedTemplate : InterstitialTemplate, std::move(unitId),
                 std::move(callbacks)),
          rewarded_(rewarded) {}

    void Load() override {
        // loaded_ is set in the same step that posts onLoaded, and the post is handed over only at
        // a frame's end, so IsLoaded is already true when the callback runs.
        After(Slot<TestAdsSettings>().loadSeconds, Guard(this, [this] { loaded_ = FinishLoad(); }));
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // Uses up the load even if opening fails later; another Show needs another Load.
        if (!std::exchange(loaded_, false))
            throw Error(ErrorKind::InvalidOperation, "The ad is not loaded");
        // Never inside the call: the caller does not expect the application's pause hooks to run there.
        After(0, Bind(this, &FullScreenTestAd::Open));
    }

private:
    void Open() {
        const TestAdsSettings& settings = Slot<TestAdsSettings>();
        // A view already on the screen takes precedence over the configured error. Either way
        // onFailedToShow is the only report, and no view is made.
        const std::string error = IsAnyViewShown() ? "Another ad is on the screen" : settings.showError;
        if (!error.empty())
            return Report(callbacks_.onFailedToShow, error);

        // Posted before the view can raise anything, so the callbacks run in the order opening,
        // reward, closed.
        Report(callbacks_.onOpening);
        CreateView();
        view_->onCloseAsked.Subscribe(Bind(this, &FullScreenTestAd::Close));
        view_->onCountedDown.Subscribe(Guard(this, [this] { Report(callbacks_.onRewardEarned); }));
        if (rewarded_)
            view_->CountDown(settings.rewardSeconds);
    }

    // Destroying the view disables it, which releases the input and the pause.
    void Close() {
        Report(callbacks_.onClosed);
        DestroyView();
    }

    bool rewarded_;
    bool loaded_ = false;
};

class BannerTestAd final : public TestAd<TestAdBanner>, public BannerAd {
public:
    BannerTestAd(Ref<CallbackThread> thread, BannerEdge edge, std::string unitId, AdCallbacks callbacks)
        : TestAd(std::move(thread), BannerTemplate, std::move(unitId), std::move(callbacks)), edge_(edge) {}

    void Load() override { After(Slot<TestAdsSettings>().loadSeconds, Bind(this, &BannerTestAd::Appear)); }

    void SetVisible(bool visible) override {
        // Remembered even when there is no view yet; Appear applies it after the load.
        visible_ = visible;
        if (view_)
            view_->Owner().SetActive(visible);
    }

private:
    void Appear() {
        if (!FinishLoad())
            return;
        CreateView();
        view_->SetEdge(edge_);
        view_->onTapped.Subscribe(Guard(this, [this] { Report(callbacks_.onOpening); }));
        // A banner hidden during its load gets its view now, but inactive, so that a later
        // SetVisible(true) can show it at once.
        SetVisible(visible_);
    }

    BannerEdge edge_;
    bool visible_ = true;
};

class TestAdsLibrary final : public AdsLibrary {
public:
    TestAdsLibrary() {
        const Ref<SceneObject> object = SceneObject::Create("TestAds");
        // The thread must outlast the scene in which the library was made, as every ad goes on
        // using it.
        object->KeepAcrossScenes();
        thread_ = object->AddComponent<CallbackThread>();
    }

    // Runs on the callback thread like any report, not inside this call.
    void Initialize(Action<> onInitialized) override { thread_->Post(std::move(onInitialized)); }

    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId, AdCallbacks callbacks) override {
        return std::make_unique<FullScreenTestAd>(thread_, true, unitId, std::move(callbacks));
    }

    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId, AdCallbacks callbacks) override {
        return std::make_unique<FullScreenTestAd>(thread_, false, unitId, std::move(callbacks));
    }

    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerEdge edge, AdCallbacks callbacks) override {
        return std::make_unique<BannerTestAd>(thread_, edge, unitId, std::move(callbacks));
    }

private:
    Ref<CallbackThread> thread_;
};

} // namespace

std::shared_ptr<AdsLibrary> AdsLibrary::CreateDefault() {
    return std::make_shared<TestAdsLibrary>();
}

} // namespace Platform
