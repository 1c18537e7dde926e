#include "services/QuenvarFramework.LocalizationManager/LocalizationConfig.h"

#include "engine/graphics/Sprite.h"
#include "engine/reflection/TypeBuilder.h"

namespace QuenvarFramework {

void Describe(EnumBuilder<LocalizationConfig::Extention>& type) {
    type.Values({"TSV", "CSV"});
}

void LocalizationConfig::Language::Describe(TypeBuilder<Language>& type) {
    type.Field("language", &Language::language).Field("icon", &Language::icon);
}

void LocalizationConfig::Describe(TypeBuilder<LocalizationConfig>& type) {
    type.Namespace("QuenvarFramework.Localization")
        .Base<ModuleConfig>()
        .Field("publishedGoogleSheetUrl", &LocalizationConfig::publishedGoogleSheetUrl)
        .Field("fallbackLanguage", &LocalizationConfig::fallbackLanguage)
        .Field("extention", &LocalizationConfig::extention)
        .Field("availableLanguages", &LocalizationConfig::availableLanguages)
        .Field("allowEnglishOnly", &LocalizationConfig::allowEnglishOnly);
}

} // namespace QuenvarFramework
