/*
 * Translates a label from its key by two routes: whenever the component is enabled, and whenever
 * the language changes. Both wait for the core modules, because both need the localization
 * manager.
 */
#include "QuenvarFramework.Utils/Widgets/LocalizedText.h"

#include "QuenvarFramework.Core/Application/App.h"
#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Component>()
        .Field("key", &LocalizedText::key_)
        .Field("text", &LocalizedText::text_);
}

void LocalizedText::OnEnable() {
    App<>::WaitForState(AppState::CoreModulesInitialized, Bind(this, &LocalizedText::Translate));
}

void LocalizedText::OnFirstFrame() {
    // The subscription is made here and not in OnEnable, which can run many times and would add
    // another handler each time.
    App<>::WaitForState(AppState::CoreModulesInitialized, Guard(this, [this] {
                            const auto localization = App<>::Core()->GetModule<ILocalizationManager>();
                            localization->OnLanguageChanged().Subscribe(Bind(this, &LocalizedText::Translate));
                        }));
}

void LocalizedText::Translate() {
    // Looked up on first use and then kept.
    if (!text_)
        text_ = Owner().GetComponent<Label>();
    text_->SetText(App<>::Core()->GetModule<ILocalizationManager>()->GetText(key_));
}

} // namespace QuenvarFramework
