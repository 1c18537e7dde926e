/*
 * Decides whether consent must be asked for, asks in a window and remembers a yes in the
 * preferences. Comply looks at the config and the stored key first, and calls Ask only when both
 * leave the question open. A refusal is not stored, so a later Comply asks again.
 */
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyProvider.h"

#include "QuenvarFramework.Core/Application/IApp.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Core/Contracts/IWindowsManager.h"
#include "QuenvarFramework.Core/Modules/Declarations.h"
#include "ads-analytics/QuenvarFramework.PrivacyPolicy/PrivacyPolicyWindow.h"
#include "engine/base/Slot.h"
#include "engine/storage/Preferences.h"

namespace QuenvarFramework {

void PrivacyPolicyConfig::Describe(TypeBuilder<PrivacyPolicyConfig>& type) {
    type.Base<ModuleConfig>()
        .Field("showOnLoad", &PrivacyPolicyConfig::showOnLoad)
        .Field("privacyLink", &PrivacyPolicyConfig::privacyLink)
        .Field("termsOfServiceLink", &PrivacyPolicyConfig::termsOfServiceLink)
        .Field("localizationKey", &PrivacyPolicyConfig::localizationKey)
        .Field("enableToggleByDefault", &PrivacyPolicyConfig::enableToggleByDefault);
}

void PrivacyPolicyProvider::Describe(TypeBuilder<PrivacyPolicyProvider>& type) {
    type.Base<Module>()
        .Implements<IPrivacyPolicyProvider>()
        .Constructor<ModuleConfigLink>()
        .Declare(Configurable::Of<PrivacyPolicyConfig>())
        .Declare(DependsOnModules::Of<IWindowsManager, ILocalizationManager>());
}

bool PrivacyPolicyProvider::IsInCompliance() const {
    // The key's presence counts, not its value: even a stored 0 would pass as consent.
    return Slot<Preferences>().HasKey(PRIVACY_POLICY_ACCEPTED_KEY);
}

IPromise<bool> PrivacyPolicyProvider::Comply() {
    const std::shared_ptr<PrivacyPolicyConfig> config = GetModuleConfig<PrivacyPolicyConfig>();
    if (!config)
        throw Error(ErrorKind::NullReference, "PrivacyPolicyProvider has no PrivacyPolicyConfig");
    // With showOnLoad off the answer is true although nothing is stored, so IsInCompliance can
    // still be false afterwards.
    if (!config->showOnLoad || IsInCompliance())
        return Promise<bool>::Resolved(true);
    // Empty before the first question. A settled promise is replaced by a new question, while a
    // pending one is handed out again.
    if (!asking_ || !asking_.IsPending())
        asking_ = Ask(*config);
    return asking_;
}

IPromise<bool> PrivacyPolicyProvider::Ask(const PrivacyPolicyConfig& config) {
    const Ref<IWindowsManager> windows = GetApp()->WindowsManager();
    // This false is settled at once, so the next Comply does not reuse it but looks for the window
    // anew.
    if (!windows || !windows->GetWindow<PrivacyPolicyWindow>())
        return Promise<bool>::Resolved(false);

    using Args = PrivacyPolicyWindow::Args;
    const Args args{config.enableToggleByDefault,
                    GetApp()->Local()->GetText(config.localizationKey, config.privacyLink, config.termsOfServiceLink)};
    const auto result = Promise<bool>::Create();
    windows->Show<PrivacyPolicyWindow, Args, bool>(args).Done([result](bool accepted) {
        if (accepted) {
            // Stored and saved before the promise resolves, so a listener that checks
            // IsInCompliance already finds the key.
            Slot<Preferences>().SetInt(PRIVACY_POLICY_ACCEPTED_KEY, 1);
            Slot<Preferences>().Save();
        }
        result.Resolve(accepted);
    });
    return result;
}

} // namespace QuenvarFramework
