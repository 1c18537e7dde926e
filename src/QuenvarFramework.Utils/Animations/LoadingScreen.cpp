/*
 * Shows and hides the loading screen's object and moves its bar a little further each frame
 * towards the progress last reported. The reported value is only stored, and `OnFrame` turns it
 * into bar movement.
 */
#include "QuenvarFramework.Utils/Animations/LoadingScreen.h"

#include "QuenvarFramework.Core/Promises/Promise.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void LoadingScreen::Describe(TypeBuilder<LoadingScreen>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("loadingBar", &LoadingScreen::loadingBar_)
        .Field("versionText", &LoadingScreen::versionText_);
}

IPromise<> LoadingScreen::Show() {
    if (loadingBar_)
        loadingBar_->SetFillAmount(0);
    Owner().SetActive(true);
    // The screen appears without a transition, so the promise is already resolved and a caller has
    // nothing to wait for.
    return Promise<>::Resolved();
}

IPromise<> LoadingScreen::Hide() {
    Owner().SetActive(false);
    return Promise<>::Resolved();
}

void LoadingScreen::SetVersion(const std::string& version) {
    if (versionText_)
        versionText_->SetText(version);
}

void LoadingScreen::OnFrame() {
    constexpr float EaseRate = 5;
    // Each frame closes a share of the remaining gap. At 0.02 s a frame that share is 0.1, so
    // towards a progress of 0.5 the bar goes from 0 to 0.05 and then to 0.095.
    if (loadingBar_)
        loadingBar_->SetFillAmount(Lerp(loadingBar_->FillAmount(), currentLoadingProgress_, Time::Delta() * EaseRate));
}

} // namespace QuenvarFramework
