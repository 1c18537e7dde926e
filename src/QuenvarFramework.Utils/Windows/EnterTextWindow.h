#pragma once

#include "QuenvarFramework.Windows/WindowWithResult.h"

namespace Engine {
class InputField;
class Label;
} // namespace Engine

namespace QuenvarFramework {

struct EnterTextArgs {
    std::string titleKey;
    int characherLimit = 12;
    int minCharsAmount = 3; ///< In UTF-16 units.
    std::string originalText;
};

/// Asks for a text of a least length. Closing it without confirming leaves the result pending.
class EnterTextWindow : public WindowWithArgsAndResult<EnterTextArgs, std::string> {
public:
    static void Describe(TypeBuilder<EnterTextWindow>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const EnterTextArgs& args) override;
    void OnConfirmClick();

    Ref<InputField> textField_;
    Ref<Label> title_;
    Ref<Button> confirmButton_;
};

} // namespace QuenvarFramework
