#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"
#include "platform/ads/AdsLibrary.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Platform {

/// What the test ads' templates share: `safeArea` is kept clear of the screen's cut-outs.
class TestAdView : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TestAdView>& type);

protected:
    void FitSafeArea();

private:
    Engine::Ref<Engine::RectTransform> safeArea_;
};

/// A full-screen test ad. While it is enabled it has all input, and the application is paused.
/// The back key and whatever is bound to `Close` ask for its end.
class TestAdScreen final : public TestAdView {
public:
    static void Describe(Engine::TypeBuilder<TestAdScreen>& type);

    /// Shows `counting` for this long, then `earned`.
    void CountDown(float seconds) { StartRoutine(CountDownRoutine(seconds)); }

    Engine::Event<> onCountedDown;
    Engine::Event<> onCloseAsked;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Close() { onCloseAsked.Raise(); }
    Engine::Routine CountDownRoutine(float seconds);

    Engine::Ref<Engine::SceneObject> floating_;
    Engine::Ref<Engine::SceneObject> turning_;

    // Only an ad that counts down needs these.
    Engine::Ref<Engine::SceneObject> counting_;
    Engine::Ref<Engine::SceneObject> earned_;
    Engine::Ref<Engine::Label> secondsLeft_;
    Engine::Ref<Engine::Image> progress_;

    float age_ = 0;
};

class TestAdBanner final : public TestAdView {
public:
    static void Describe(Engine::TypeBuilder<TestAdBanner>& type);

    void SetEdge(BannerEdge edge);

    Engine::Event<> onTapped;

private:
    void OnEnable() override { FitSafeArea(); }
    void Open() { onTapped.Raise(); }

    Engine::Ref<Engine::RectTransform> strip_;
};

} // namespace Platform
