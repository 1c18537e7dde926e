/*
 * Asks a yes or no question and hands the answer over as a promise. Init wires the buttons to
 * Answer, ShowDialog stores a new promise and fills the texts, and a click resolves that promise
 * and hides the window.
 */
#include "QuenvarFramework.Utils/Windows/DialogWindow.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void DialogWindow::Describe(TypeBuilder<DialogWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("messageText", &DialogWindow::messageText_)
        .Field("cancelText", &DialogWindow::cancelText_)
        .Field("yesText", &DialogWindow::yesText_)
        .Field("yesButton", &DialogWindow::yesButton_)
        .Field("cancelButton", &DialogWindow::cancelButton_);
}

void DialogWindow::Init(WindowsManager& windowsManager) {
    Window::Init(windowsManager);
    // Wired here and not in ShowDialog, so asking again adds no second handler.
    cancelButton_->onClick.Subscribe(Guard(this, [this] { Answer(false); }));
    yesButton_->onClick.Subscribe(Guard(this, [this] { Answer(true); }));
}

// The arguments are localization keys of one type: swapping the last two compiles and swaps the
// captions, but not what the buttons answer.
IPromise<bool> DialogWindow::ShowDialog(std::string_view messageKey, std::string_view yesKey,
                                        std::string_view cancelKey) {
    promise_ = Promise<bool>::Create();
    const Ref<ILocalizationManager> localization = App<>::Core()->Local();
    messageText_->SetText(localization->GetText(messageKey));
    cancelText_->SetText(localization->GetText(cancelKey));
    yesText_->SetText(localization->GetText(yesKey));
    return promise_;
}

void DialogWindow::Answer(bool yes) {
    // Taking the promise out of the member lets a question be answered only once. A further click
    // finds it empty and just hides the window.
    if (const Promise<bool> answer = std::exchange(promise_, nullptr))
        answer.Resolve(yes);
    Hide();
}

} // namespace QuenvarFramework
