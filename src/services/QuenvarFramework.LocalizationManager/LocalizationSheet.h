#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/device/SystemLanguage.h"

#include <map>
#include <unordered_map>

namespace QuenvarFramework {

/// Texts by language and key.
///
/// As a file it has a row for each key and a column for each language, under a header that names the languages.
/// There is no quoting, so no text holds the separator or a line break. The first text for a key wins, an empty cell
/// holds none, and cells without a header are skipped.
class LocalizationSheet {
public:
    /// Whatever `text` is, it gives a sheet, at worst one without texts. Complaints go to `onError`.
    static LocalizationSheet Parse(std::string_view text, char separator, const Action<const std::string&>& onError);

    /// Takes over the languages and keys that this sheet lacks.
    void AddMissing(LocalizationSheet other);

    bool HasTexts() const;
    bool HasLanguage(SystemLanguage language) const { return tables_.contains(language); }

    /// Null if there is none.
    const std::string* Find(SystemLanguage language, std::string_view key) const;

private:
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::map<SystemLanguage, std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>> tables_;
};

} // namespace QuenvarFramework
