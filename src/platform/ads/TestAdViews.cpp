/*
 * Holds the views that test ads put on the screen. They fit their content into the safe area when
 * enabled and turn taps, the back key and the end of the countdown into events, leaving it to the
 * ad that made them to report and to destroy the view. A full-screen view also captures input and
 * pauses the application for as long as it is enabled.
 */
#include "platform/ads/TestAdViews.h"

#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterTypes.h"
#include "platform/ads/TestAds.h"

#include <cmath>

namespace Platform {

using namespace Engine;

void RegisterTestAdTypes() {
    RegisterUiTypes();
    TypeRegistry::Add<TestAdScreen, TestAdBanner>("Platform");
}

void TestAdView::Describe(TypeBuilder<TestAdView>& type) {
    type.Base<Component>().Field("safeArea", &TestAdView::safeArea_);
}

void TestAdView::FitSafeArea() {
    const Vector2 screen = Slot<Screen>().Size();
    const Rect safe = Slot<Device>().SafeArea(screen);
    // Anchors are shares of the parent: on a screen 2000 high with a safe area from 100 to 1900,
    // they run from 0.05 to 0.95.
    safeArea_->SetAnchors({safe.x / screen.x, safe.y / screen.y}, {safe.Max().x / screen.x, safe.Max().y / screen.y});
}

void TestAdScreen::Describe(TypeBuilder<TestAdScreen>& type) {
    type.Base<TestAdView>()
        .Field("floating", &TestAdScreen::floating_)
        .Field("turning", &TestAdScreen::turning_)
        .Field("counting", &TestAdScreen::counting_)
        .Field("earned", &TestAdScreen::earned_)
        .Field("secondsLeft", &TestAdScreen::secondsLeft_)
        .Field("progress", &TestAdScreen::progress_)
        .Method("Close", &TestAdScreen::Close);
}

void TestAdScreen::OnEnable() {
    FitSafeArea();
    Slot<Input>().SetCaptured(true);
    Runtime::Current().SetPaused(true, PauseCause::Covered);
}

// Undoes both steps of OnEnable, with the same pause cause, so disabling the view is enough to
// give control back.
void TestAdScreen::OnDisable() {
    Slot<Input>().SetCaptured(false);
    Runtime::Current().SetPaused(false, PauseCause::Covered);
}

void TestAdScreen::OnFrame() {
    // Unscaled, so the time scale affects neither the motion nor the countdown, which reads the
    // same age_.
    age_ += Time::UnscaledDelta();
    floating_->SetLocalPosition({0, 22 * std::sin(2.2F * age_), 0});
    floating_->SetLocalRotation(Quaternion::Euler({0, 0, 3 * std::sin(1.4F * age_)}));
    turning_->SetLocalRotation(Quaternion::Euler({0, 0, -10 * age_}));
    if (Slot<Input>().WasPressedRaw(Key::Back))
        Close();
}

Routine TestAdScreen::CountDownRoutine(float seconds) {
    // Rounding up shows 5 at the start of five seconds and 1 during the last, never 0. With zero
    // seconds the loop is skipped, so nothing is divided by zero and the reward is due at once.
    while (age_ < seconds) {
        secondsLeft_->SetText(std::to_string(static_cast<int>(std::ceil(seconds - age_))));
        progress_->SetFillAmount(age_ / seconds);
        co_await NextFrame();
    }
    counting_->SetActive(false);
    earned_->SetActive(true);
    onCountedDown.Raise();
}

void TestAdBanner::Describe(TypeBuilder<TestAdBanner>& type) {
    type.Base<TestAdView>().Field("strip", &TestAdBanner::strip_).Method("Open", &TestAdBanner::Open);
}

void TestAdBanner::SetEdge(BannerEdge edge) {
    strip_->SetAnchor(edge == BannerEdge::Top ? Anchor::TopStretch : Anchor::BottomStretch);
}

} // namespace Platform
