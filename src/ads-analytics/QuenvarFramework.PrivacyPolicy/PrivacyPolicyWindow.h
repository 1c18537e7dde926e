#pragma once

#include "QuenvarFramework.Windows/WindowWithResult.h"

namespace QuenvarFramework {

class HyperLink;
class SimpleToggle;

struct PrivacyPolicyWindowArgs {
    bool acceptedByDefault = false;
    /// Localized already. It may carry links.
    std::string messageBody;
};

/// Asks for consent, which can be given only while the box is ticked. Closed without an answer, it answers false.
class PrivacyPolicyWindow : public WindowWithArgsAndResult<PrivacyPolicyWindowArgs, bool> {
public:
    using Args = PrivacyPolicyWindowArgs;

    static void Describe(TypeBuilder<PrivacyPolicyWindow>& type);

    void Init(WindowsManager& windowsManager) override;

private:
    void OnStartShowing(const Args& args) override;
    void OnHidden() override;
    void RefuseIfClosed();
    void OnAgreementToggleValueChanged(bool agreed);
    void OnAccepClick() { Answer(true); }
    void OnDenyClick() { Answer(false); }
    void Answer(bool accepted);

    Ref<Button> acceptButton_;
    Ref<SimpleToggle> agreementToggle_;
    Ref<HyperLink> privacyText_;
};

} // namespace QuenvarFramework
