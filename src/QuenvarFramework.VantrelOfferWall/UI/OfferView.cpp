/*
 * Fills a list element from an offer and sends its button presses to the offer wall. OnSetUp
 * derives the texts, icon and active controls from the offer's status, while clock ticks between
 * set-ups refresh only the timer text. Accept and Claim run OnSetUp's work again once the server
 * has answered, because the offer wall changes offers in place and does not notify this view.
 */
#include "QuenvarFramework.VantrelOfferWall/UI/OfferView.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/INetworkManager.h"
#include "QuenvarFramework.Core/Contracts/IServerTime.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Utils/UIExtentions.h"
#include "QuenvarFramework.Utils/Widgets/AsyncButton.h"
#include "QuenvarFramework.Utils/Widgets/DownloadabeRawImage.h"
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"
#include "engine/base/Slot.h"
#include "engine/device/Device.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {
namespace {

/// Null for a deleted offer, which keeps the text that it has.
const char* StatusText(OfferStatus status) {
    switch (status) {
    case OfferStatus::Available: return "AVAILABLE";
    case OfferStatus::InProgress: return "IN PROGRESS";
    case OfferStatus::Expired: return "EXPIRED";
    case OfferStatus::RewardAvailable: return "COMPLETED";
    case OfferStatus::Completed: return "REWARDED";
    case OfferStatus::Deleted: break;
    }
    return nullptr;
}

} // namespace

void OfferView::Describe(TypeBuilder<OfferView>& type) {
    type.Namespace("QuenvarFramework.Vantrel.UI")
        .Base<Element>()
        .Field("defaultIcon", &OfferView::defaultIcon_)
        .Field("icon", &OfferView::icon_)
        .Field("titleText", &OfferView::titleText_)
        .Field("descriptionText", &OfferView::descriptionText_)
        .Field("rewardText", &OfferView::rewardText_)
        .Field("timerText", &OfferView::timerText_)
        .Field("acceptButton", &OfferView::acceptButton_)
        .Field("claimRewardButton", &OfferView::claimRewardButton_)
        .Field("statusText", &OfferView::statusText_)
        .Field("completedState", &OfferView::completedState_)
        .Field("gameIconButton", &OfferView::gameIconButton_);
}

void OfferView::OnCreate() {
    titleText_->SetRichText(false);
    descriptionText_->SetRichText(false);
    acceptButton_->Init(Bind(this, &OfferView::Accept));
    claimRewardButton_->Init(Bind(this, &OfferView::Claim));
    gameIconButton_->onClick.Subscribe(Bind(this, &OfferView::OpenStorePage));
}

void OfferView::OnEnable() {
    // The clock is followed only while the view is enabled, and OnDisable undoes the subscription
    // with the same object and method. The two calls must be changed together.
    clock_ = &App<>::Core()->ServerTime()->Now();
    clock_->OnValueChanged().Subscribe(Bind(this, &OfferView::OnClockChanged));
}

void OfferView::OnDisable() {
    if (clock_)
        clock_->OnValueChanged().Unsubscribe(Bind(this, &OfferView::OnClockChanged));
}

void OfferView::OnSetUp(const std::shared_ptr<OfferData>& offer) {
    if (!offerWall_)
        offerWall_ = App<>::Core()->GetModule<ICustomOfferWall>();

    const Offer& config = offer->config;
    // Without an icon address the default texture is wrapped in a resolved promise, so the icon is
    // set up the same way in both cases.
    icon_->SetUp(config.iconUrl.empty() ? Promise<std::shared_ptr<Texture>>::Resolved(defaultIcon_)
                                        : App<>::Core()->Net()->DownloadImage(config.iconUrl));
    titleText_->SetText(config.title);
    descriptionText_->SetText(config.desc);
    rewardText_->SetText(std::to_string(config.reward));

    const OfferStatus status = offerWall_->GetStatus(*offer);
    if (const char* text = StatusText(status))
        statusText_->SetText(text);
    // At most one of these four objects is active. An expired or deleted offer has none of them,
    // only its status text.
    acceptButton_->Owner().SetActive(status == OfferStatus::Available);
    claimRewardButton_->Owner().SetActive(status == OfferStatus::RewardAvailable);
    completedState_->SetActive(status == OfferStatus::Completed);
    timerText_->Owner().SetActive(status == OfferStatus::InProgress);
    UpdateTimer();
}

void OfferView::UpdateTimer() {
    // A tick can arrive before the view has an offer, and the offer wall is looked up only in
    // OnSetUp.
    if (!Value())
        return;
    const Duration left = offerWall_->GetTimeLeft(*Value());
    // GetTimeLeft can return zero or less, and both give an empty text. With a limit of 2 hours
    // and 1800 seconds used, 5400 seconds are left and the timer shows them.
    const bool running = Value()->config.hoursLimit > 0 && left > Duration();
    timerText_->SetText(running ? UIExtentions::ToTimerString(left) : "");
}

IPromise<> OfferView::Accept() {
    const auto finished = Promise<>::Create();
    const IPromise<std::shared_ptr<OfferData>> accepted = offerWall_->AcceptOffer(Value()->config);
    // Setting up the same value again reads the status anew, which swaps the accept button for the
    // timer once the offer has started.
    accepted.Always(Guard(this, [this](const std::shared_ptr<OfferData>&) { SetUp(Value()); }));
    accepted.Catch([](const ErrorPtr&) { App<>::Core()->WindowsManager()->Show<PopUpWindow>("generic_error"); });
    // The returned promise resolves after a failure as well, since the pop-up has already reported
    // it. This handler does not touch the view, so it needs no guard.
    accepted.Always([finished](const std::shared_ptr<OfferData>&) { finished.Resolve(); });
    return finished;
}

IPromise<> OfferView::Claim() {
    const auto finished = Promise<>::Create();
    // A successful claim is marked on the listed offer itself, so the same value now gives the
    // completed state in place of the claim button. A failed claim resolves too.
    offerWall_->ClaimOfferReward(Value()->config).Always(Guard(this, [this, finished](const ClaimedOffer&) {
        SetUp(Value());
        finished.Resolve();
    }));
    return finished;
}

void OfferView::OpenStorePage() {
    if (Value() && !Value()->config.storeUrl.empty())
        Slot<Device>().OpenLink(Value()->config.storeUrl);
}

} // namespace QuenvarFramework
