/*
 * Turns a POSIX locale name into one of the engine's languages, and gives reflection the names of
 * those languages. Both work from a single table in which the position of a row is the value of
 * the enumeration.
 */
#include "engine/device/SystemLanguage.h"

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace Engine {
namespace {

// `locales` lists the codes that select the row, separated by spaces; they are matched whole and
// with regard to case.
struct LanguageRow {
    const char* name;
    std::string_view locales;
};

// In the order of the enumeration.
constexpr LanguageRow Languages[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en C POSIX"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no nb nn"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sr hr bs"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh_CN zh_SG"},
    {"ChineseTraditional", "zh_TW zh_HK"},
    {"Unknown", ""},
};
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(Languages) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

} // namespace

void Describe(EnumBuilder<SystemLanguage>& type) {
    for (const LanguageRow& row : Languages)
        type.Value(row.name, static_cast<SystemLanguage>(&row - Languages));
}

// Tries the code with its region against all rows before the bare language. "zh_TW.UTF-8" is cut
// to "zh_TW" and gives ChineseTraditional; "de_AT@euro" finds no row for "de_AT" and then gives
// German by "de". With the bare language first, "zh_TW" would end at Chinese.
SystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::string_view withRegion = locale.substr(0, locale.find_first_of(".@"));
    for (const std::string_view code : {withRegion, withRegion.substr(0, withRegion.find('_'))}) {
        for (const LanguageRow& row : Languages) {
            if (std::ranges::count(Split(row.locales, ' '), code) > 0)
                return static_cast<SystemLanguage>(&row - Languages);
        }
    }
    return SystemLanguage::Unknown;
}

} // namespace Engine
