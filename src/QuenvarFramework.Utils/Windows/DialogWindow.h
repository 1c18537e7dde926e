#pragma once

#include "QuenvarFramework.Windows/Window.h"

namespace Engine {
class Label;
}

namespace QuenvarFramework {

/// A question with a yes and a cancel button.
///
///     windows->Show<DialogWindow>()->ShowDialog("#quit_question", "#yes", "#cancel").Done(...);
class DialogWindow : public Window {
public:
    static void Describe(TypeBuilder<DialogWindow>& type);

    /// Puts the question, but does not show the window. The answer stays pending if the window is closed without
    /// either button, or if another question replaces this one.
    IPromise<bool> ShowDialog(std::string_view messageKey, std::string_view yesKey, std::string_view cancelKey);

    void Init(WindowsManager& windowsManager) override;

private:
    void Answer(bool yes);

    Ref<Label> messageText_;
    Ref<Label> cancelText_;
    Ref<Label> yesText_;
    Ref<Button> yesButton_;
    Ref<Button> cancelButton_;
    Promise<bool> promise_;
};

} // namespace QuenvarFramework
