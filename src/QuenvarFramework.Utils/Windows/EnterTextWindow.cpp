/*
 * Lets the user edit a text and returns it as the window's result. Each showing fills the title
 * and the field from its arguments, and confirming checks the length before it resolves and hides.
 */
#include "QuenvarFramework.Utils/Windows/EnterTextWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Windows/PopUpMessage.h"
#include "QuenvarFramework.Windows/WindowsManager.h"
#include "engine/base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void EnterTextWindow::Describe(TypeBuilder<EnterTextWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("textField", &EnterTextWindow::textField_)
        .Field("title", &EnterTextWindow::title_)
        .Field("confirmButton", &EnterTextWindow::confirmButton_);
}

void EnterTextWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    confirmButton_->onClick.Subscribe(Bind(this, &EnterTextWindow::OnConfirmClick));
}

void EnterTextWindow::OnStartShowing(const EnterTextArgs& args) {
    // Only the title is a localization key; the original text is shown as given.
    title_->SetText(App<>::Core()->Local()->GetText(args.titleKey));
    // The limit goes first, or that of the previous showing would cut the text.
    textField_->SetCharacterLimit(args.characherLimit);
    textField_->SetText(args.originalText);
}

void EnterTextWindow::OnConfirmClick() {
    // A character outside the basic plane counts as two units, so one such emoji and one letter
    // reach the default minimum of 3.
    if (Utf16Length(textField_->Text()) < Arguments().minCharsAmount) {
        // The window stays open and its result pending, so the user can lengthen the text and
        // confirm again.
        Manager()->Show<PopUpMessage>("#too_short");
        return;
    }
    Resolve(textField_->Text());
    Hide();
}

} // namespace QuenvarFramework
