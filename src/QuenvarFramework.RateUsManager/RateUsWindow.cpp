/*
 * Turns taps into a rating or a dismissal. Every star raises `onGameRated_` and then hides the
 * window, and those in `ratingStars_` try to open the store page in between. The undecided button
 * hides the window without raising the event.
 */
#include "QuenvarFramework.RateUsManager/RateUsWindow.h"

#include "engine/base/Log.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

void RateUsWindow::Describe(TypeBuilder<RateUsWindow>& type) {
    type.Namespace("QuenvarFramework.RateUsManager")
        .Base<Window>()
        .Field("nonRatingStars", &RateUsWindow::nonRatingStars_)
        .Field("ratingStars", &RateUsWindow::ratingStars_)
        .Field("notDecidedButton", &RateUsWindow::notDecidedButton_)
        .Field("storeHost", &RateUsWindow::storeHost_);
}

void RateUsWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    for (const Ref<Button>& star : nonRatingStars_)
        star->onClick.Subscribe(Bind(this, &RateUsWindow::ShowRatedPopup));
    for (const Ref<Button>& star : ratingStars_)
        star->onClick.Subscribe(Bind(this, &RateUsWindow::RedirectToStorePage));
    notDecidedButton_->onClick.Subscribe(Bind(this, &RateUsWindow::Hide));
}

void RateUsWindow::ShowRatedPopup() {
    onGameRated_.Raise();
    Hide();
}

void RateUsWindow::RedirectToStorePage() {
    // Raised before the link is opened, so that listeners, such as the manager that saves the
    // flag, have run before the player leaves for the store.
    onGameRated_.Raise();
    Device& device = Slot<Device>();
    // On other platforms no page opens and an error is logged, but the rating still counts and the
    // window still closes.
    if (device.GetPlatform() == DevicePlatform::Android)
        device.OpenLink("https://" + storeHost_ + "/store/apps/details?id=" + device.Application().identifier);
    else
        Log::Error("Platform not supported");
    Hide();
}

} // namespace QuenvarFramework
