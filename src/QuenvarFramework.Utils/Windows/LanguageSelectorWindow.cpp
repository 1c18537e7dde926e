/*
 * Builds one row for each available language and marks the current one. The window makes the views
 * from the localization manager in its arguments, the element set hands each to a LanguageButton,
 * and a tap comes back to the window, which sets the language and builds the rows again.
 */
#include "QuenvarFramework.Utils/Windows/LanguageSelectorWindow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace QuenvarFramework {

void LanguageButton::Describe(TypeBuilder<LanguageButton>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Element>()
        .Field("icon", &LanguageButton::icon_)
        .Field("languageName", &LanguageButton::languageName_)
        .Field("selectionFrame", &LanguageButton::selectionFrame_);
}

void LanguageButton::OnSetUp(const LanguageView& view) {
    // Only the icon may be left out of a row's template; the name and the frame are used
    // unchecked.
    if (icon_)
        icon_->SetSprite(view.Icon);
    languageName_->SetText(EnumName(view.Language));
    selectionFrame_->SetActive(view.IsCurrentLanguage);
}

void LanguageSelectorWindow::Describe(TypeBuilder<LanguageSelectorWindow>& type) {
    type.Namespace("QuenvarFramework.Utils.UI")
        .Base<Window>()
        .Field("languageButtonSet", &LanguageSelectorWindow::languageButtonSet_);
}

void LanguageSelectorWindow::UpdateContnent() {
    ILocalizationManager& localization = *Arguments();
    const SystemLanguage current = localization.CurrentLanguage();
    std::vector<LanguageView> views;
    // With English current and English and French available, the views carry true and false.
    for (const SystemLanguage language : localization.GetAvailableLanguages())
        views.push_back({language, localization.GetLanguageIcon(language), language == current});
    languageButtonSet_->SetUp<LanguageButton>(views, Bind(this, &LanguageSelectorWindow::OnLanguageButtonClick));
}

void LanguageSelectorWindow::OnLanguageButtonClick(ElementFor<LanguageView>& button) {
    Arguments()->SetLanguage(button.Value().Language);
    // Reads the current language again, so the frame moves to the one the manager now reports.
    UpdateContnent();
}

} // namespace QuenvarFramework
