/*
 * Runs the consent window. The toggle enables and disables the accept button, and the result comes
 * from a button or from the window's closing. Answer resolves before it hides, so the player's
 * answer precedes the false that RefuseIfClosed gives a frame later.
 */
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ITimer.h"
#include "QuenvarFramework.Utils/Widgets/HyperLink.h"
#include "QuenvarFramework.Utils/Widgets/SimpleToggle.h"
#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace QuenvarFramework {

void PrivacyPolicyWindow::Describe(TypeBuilder<PrivacyPolicyWindow>& type) {
    type.Base<Window>()
        .Field("acceptButton", &PrivacyPolicyWindow::acceptButton_)
        .Field("agreementToggle", &PrivacyPolicyWindow::agreementToggle_)
        .Field("privacyText", &PrivacyPolicyWindow::privacyText_)
        .Method("OnDenyClick", &PrivacyPolicyWindow::OnDenyClick);
}

// Wires the accept button and the toggle. OnDenyClick is not subscribed here; Describe registers
// it by name.
void PrivacyPolicyWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    acceptButton_->onClick.Subscribe(Bind(this, &PrivacyPolicyWindow::OnAccepClick));
    agreementToggle_->OnValueChanged().Subscribe(Bind(this, &PrivacyPolicyWindow::OnAgreementToggleValueChanged));
}

void PrivacyPolicyWindow::OnStartShowing(const Args& args) {
    privacyText_->Text()->SetText(args.messageBody);
    agreementToggle_->SetValue(args.acceptedByDefault);
    // Set directly as well, so the button is right even if setting the toggle to the value it
    // already has raises no change.
    acceptButton_->SetInteractable(args.acceptedByDefault);
}

void PrivacyPolicyWindow::OnHidden() {
    // The stack is examined a frame later, not in the middle of the hiding.
    App<>::Core()->Timer()->WaitForNextFrame().Done(Bind(this, &PrivacyPolicyWindow::RefuseIfClosed));
}

void PrivacyPolicyWindow::RefuseIfClosed() {
    // One that is only covered stays in the stack, and comes back.
    const std::vector<Ref<IWindow>> stack = Manager()->GetWindowStack();
    if (std::ranges::find(stack, Ref<IWindow>(this)) == stack.end())
        Resolve(false);
}

void PrivacyPolicyWindow::OnAgreementToggleValueChanged(bool agreed) {
    acceptButton_->SetInteractable(agreed);
}

void PrivacyPolicyWindow::Answer(bool accepted) {
    Resolve(accepted);
    Hide();
}

} // namespace QuenvarFramework
