/*
 * Shows a localized message and lets a caller attach an action to its Okay button. SetArgs opens a
 * new request, OnOkay ties the action to the message on screen or to the one still to come, and
 * OnStartShowing moves the waiting action into place.
 */
#include "QuenvarFramework.Utils/Windows/PopUpWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void PopUpWindow::Describe(TypeBuilder<PopUpWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("messageText", &PopUpWindow::messageText_)
        .Field("okayButton", &PopUpWindow::okayButton_)
        .Field("cancelButton", &PopUpWindow::cancelButton_);
}

void PopUpWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    okayButton_->onClick.Subscribe(Bind(this, &PopUpWindow::OnOkayClicked));
    if (cancelButton_)
        cancelButton_->onClick.Subscribe(Bind(this, &PopUpWindow::Hide));
}

void PopUpWindow::SetArgs(std::string messageKey) {
    WindowWithArgs::SetArgs(std::move(messageKey));
    showingRequested_ = true;
    // An action left over from an earlier request is dropped here, so the new message starts
    // without one.
    nextOnOkay_.reset();
}

void PopUpWindow::OnOkay(Action<> onOkay) {
    // This copies the action, so it must come before the move below. With "a" open and "b"
    // requested, the keys differ and the action only waits for "b".
    if (openKey_ == Arguments())
        SetConfirmation(onOkay);
    if (showingRequested_ || !openKey_)
        nextOnOkay_ = std::move(onOkay);
}

void PopUpWindow::OnStartShowing(const std::string& messageKey) {
    openKey_ = messageKey;
    showingRequested_ = false;
    SetConfirmation(std::exchange(nextOnOkay_, std::nullopt));
    messageText_->SetText(App<>::Core()->Local()->GetText(messageKey));
}

void PopUpWindow::OnOkayClicked() {
    // The action is taken out before it runs, so a second click does not find it again.
    std::exchange(onOkay_, nullptr)();
    Hide();
}

void PopUpWindow::SetConfirmation(std::optional<Action<>> onOkay) {
    if (cancelButton_)
        cancelButton_->Owner().SetActive(onOkay.has_value());
    onOkay_ = onOkay.value_or(nullptr);
}

} // namespace QuenvarFramework
