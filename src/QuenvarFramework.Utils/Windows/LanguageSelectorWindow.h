#pragma once

#include "QuenvarFramework.Core/Contracts/ILocalizationManager.h"
#include "QuenvarFramework.Utils/Lists/ElementSet.h"
#include "QuenvarFramework.Windows/WindowWithArgs.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace QuenvarFramework {

struct LanguageView {
    SystemLanguage Language = SystemLanguage::English;
    std::shared_ptr<Sprite> Icon;
    bool IsCurrentLanguage = false;
};

/// One row of the language selector. It shows the language's English name, whatever the current language is.
class LanguageButton : public ElementFor<LanguageView> {
public:
    static void Describe(TypeBuilder<LanguageButton>& type);

private:
    void OnSetUp(const LanguageView& view) override;

    Ref<Image> icon_; ///< Optional.
    Ref<Label> languageName_;
    Ref<SceneObject> selectionFrame_;
};

/// Lists the languages of the localization manager that it is given; a tap makes one the current language.
class LanguageSelectorWindow : public WindowWithArgs<Ref<ILocalizationManager>> {
public:
    static void Describe(TypeBuilder<LanguageSelectorWindow>& type);

private:
    void OnStartShowing(const Ref<ILocalizationManager>&) override { UpdateContnent(); }
    void UpdateContnent();
    void OnLanguageButtonClick(ElementFor<LanguageView>& button);

    Ref<ElementSet> languageButtonSet_;
};

} // namespace QuenvarFramework
