#pragma once

#include "QuenvarFramework.Core/Modules/ModuleConfig.h"
#include "engine/device/SystemLanguage.h"

namespace Engine {
class Sprite;
}

namespace QuenvarFramework {

struct LocalizationConfig : ModuleConfig {
    /// What parts the cells of every sheet: a tab or a comma.
    enum class Extention { TSV, CSV };

    struct Language {
        static void Describe(TypeBuilder<Language>& type);

        SystemLanguage language = SystemLanguage::English;
        std::shared_ptr<Sprite> icon;
    };

    static void Describe(TypeBuilder<LocalizationConfig>& type);

    /// Downloaded at each launch. While it is empty no sheet is read at all, not even the built-in one.
    std::string publishedGoogleSheetUrl;

    /// For the keys that the current language lacks; in the editor also the first current language.
    SystemLanguage fallbackLanguage = SystemLanguage::English;

    Extention extention = Extention::TSV;
    std::vector<Language> availableLanguages;
    bool allowEnglishOnly = false;
};

void Describe(EnumBuilder<LocalizationConfig::Extention>& type);

} // namespace QuenvarFramework
