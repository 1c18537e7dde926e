/*
 * Waits for the application's start-up promise, then finds the wallet module and copies its
 * balance into a label on every change.
 */
#include "QuenvarFramework.WalletManager/WalletView.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/IWalletManager.h"

namespace QuenvarFramework {

void WalletView::Describe(TypeBuilder<WalletView>& type) {
    type.Namespace("QuenvarFramework.Utils.UI").Base<Component>().Field("amountText", &WalletView::amountText_);
}

void WalletView::OnCreate() {
    App<>::InitPromise().Done(Bind(this, &WalletView::Connect));
}

void WalletView::Connect() {
    if (const Ref<IWalletManager> wallet = App<>::Core()->GetModule<IWalletManager>()) {
        // The current balance is shown directly, since the subscription is for later changes.
        Show(wallet->Credits().Value());
        wallet->Credits().OnValueChanged().Subscribe(Bind(this, &WalletView::Show));
    }
}

} // namespace QuenvarFramework
