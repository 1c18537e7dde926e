#pragma once

#include "QuenvarFramework.Core/Contracts/IPrivacyPolicyProvider.h"
#include "QuenvarFramework.Core/Modules/Module.h"

namespace QuenvarFramework {

struct PrivacyPolicyConfig : ModuleConfig {
    static void Describe(TypeBuilder<PrivacyPolicyConfig>& type);

    /// Whether consent is asked for at all.
    bool showOnLoad = true;

    /// Placeholders 0 and 1 of the text.
    std::string privacyLink;
    std::string termsOfServiceLink;
    std::string localizationKey;
    bool enableToggleByDefault = false;
};

/// Asks for the player's consent until it has been given once. Consent is never assumed: without a window to ask in, or
/// with one that closes unanswered, `Comply` is false.
class PrivacyPolicyProvider final : public Module, public IPrivacyPolicyProvider {
public:
    static constexpr const char* PRIVACY_POLICY_ACCEPTED_KEY = "privacy_policy_accepted";

    explicit PrivacyPolicyProvider(const ModuleConfigLink& configLink) { SetConfig(configLink); }
    static void Describe(TypeBuilder<PrivacyPolicyProvider>& type);

    bool IsInCompliance() const override;
    IPromise<bool> Comply() override;

private:
    IPromise<bool> Ask(const PrivacyPolicyConfig& config);

    IPromise<bool> asking_; ///< Shared by all who ask while the window is open.
};

} // namespace QuenvarFramework
