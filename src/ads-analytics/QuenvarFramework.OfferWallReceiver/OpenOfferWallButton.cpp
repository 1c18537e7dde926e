/*
 * Ties a button to the offer-wall module. The click is subscribed on the first frame, but the
 * module is looked up only once the modules are initialized; from then on its availability decides
 * which of the two state objects is shown.
 */
#include "ads-analytics/QuenvarFramework.OfferWallReceiver/OpenOfferWallButton.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "engine/ui/Button.h"

namespace QuenvarFramework {

void OpenOfferWallButton::Describe(TypeBuilder<OpenOfferWallButton>& type) {
    type.Namespace("QuenvarFramework.OfferWallReceiver")
        .Base<Component>()
        .Field("loadingState", &OpenOfferWallButton::loadingState_)
        .Field("readyState", &OpenOfferWallButton::readyState_)
        .Field("openOfferButton", &OpenOfferWallButton::openOfferButton_);
}

void OpenOfferWallButton::OnFirstFrame() {
    openOfferButton_->onClick.Subscribe(Bind(this, &OpenOfferWallButton::OnOpenClick));
    App<>::WaitForState(AppState::ModulesInitialized, Bind(this, &OpenOfferWallButton::Connect));
}

void OpenOfferWallButton::Connect() {
    offerWall_ = App<>::Core()->GetModule<IOfferWall>();
    if (!offerWall_)
        return Owner().SetActive(false);
    offerWall_->IsOfferAvailable().OnValueChanged().Subscribe(Bind(this, &OpenOfferWallButton::ShowAvailability));
    // Draws the state as it is now; the subscription above covers the later changes.
    ShowAvailability(offerWall_->IsOfferAvailable().Value());
}

void OpenOfferWallButton::ShowAvailability(bool available) {
    loadingState_->SetActive(!available);
    readyState_->SetActive(available);
}

void OpenOfferWallButton::OnOpenClick() {
    // A click may come before Connect has run, while offerWall_ is still null, or while the
    // loading state is shown.
    if (offerWall_ && readyState_->IsActiveSelf() && offerWall_->IsOfferAvailable().Value())
        offerWall_->Show();
}

} // namespace QuenvarFramework
