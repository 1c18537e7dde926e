#pragma once

#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// The common notice and error window. Its argument is the localization key of the message.
///
///     windows->Show<PopUpWindow>("#log_out_question")->OnOkay(Bind(this, &Account::LogOut));
class PopUpWindow : public WindowWithArgs<std::string> {
public:
    static void Describe(TypeBuilder<PopUpWindow>& type);

    /// Turns the message last asked for into a confirmation, whether it is on screen yet or not: it gets a cancel
    /// button, and Okay runs `onOkay` once. No other message inherits the action.
    void OnOkay(Action<> onOkay);

    void SetArgs(std::string messageKey) override;
    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const std::string& messageKey) override;
    void OnStartHiding() override { openKey_.reset(); }
    void OnOkayClicked();
    void SetConfirmation(std::optional<Action<>> onOkay);

    Ref<Label> messageText_;
    Ref<Button> okayButton_;
    Ref<Button> cancelButton_; ///< Optional.

    std::optional<std::string> openKey_; ///< The message that awaits an answer now.
    bool showingRequested_ = false;
    Action<> onOkay_;
    std::optional<Action<>> nextOnOkay_;
};

} // namespace QuenvarFramework
