#include "services/QuenvarFramework.LocalizationManager/LocalizationSheet.h"

#include "engine/base/Text.h"
#include "engine/reflection/TypeBuilder.h"

#include <algorithm>

namespace QuenvarFramework {

namespace {

struct Column {
    std::string header;
    std::optional<SystemLanguage> language;
};

std::vector<Column> ParseHeader(std::string_view row, char separator) {
    std::vector<Column> columns;
    for (const std::string_view cell : Split(row, separator)) {
        const std::string header = ReplaceAll(cell, "\u00A0", " ");
        columns.push_back({header, ParseEnum<SystemLanguage>(Trim(header))});
    }
    return columns;
}

} // namespace

LocalizationSheet LocalizationSheet::Parse(std::string_view text, char separator,
                                           const Action<const std::string&>& onError) {
    LocalizationSheet sheet;
    if (text.empty()) {
        onError("Invalid google sheet!");
        return sheet;
    }
    // A line break of two characters leaves an empty row, which is skipped like any row of one cell.
    const std::string lines = ReplaceAll(RepairUtf8(text), "\r", "\n");
    const std::vector<std::string_view> rows = Split(lines, '\n');
    const std::vector<Column> columns = ParseHeader(rows.front(), separator);
    for (const std::string_view row : std::span(rows).subspan(1)) {
        const std::vector<std::string_view> cells = Split(row, separator);
        for (std::size_t i = 1; i < std::min(cells.size(), columns.size()); ++i) {
            if (!columns[i].language)
                onError("Cannot parse language " + columns[i].header);
            else if (auto& table = sheet.tables_[*columns[i].language]; !cells[i].empty())
                table.try_emplace(std::string(Trim(cells.front())), cells[i]);
        }
    }
    return sheet;
}

void LocalizationSheet::AddMissing(LocalizationSheet other) {
    for (auto& [language, table] : other.tables_)
        tables_[language].merge(table);
}

bool LocalizationSheet::HasTexts() const {
    return std::ranges::any_of(tables_, [](const auto& entry) { return !entry.second.empty(); });
}

const std::string* LocalizationSheet::Find(SystemLanguage language, std::string_view key) const {
    const auto table = tables_.find(language);
    if (table == tables_.end())
        return nullptr;
    const auto text = table->second.find(key);
    return text == table->second.end() ? nullptr : &text->second;
}

} // namespace QuenvarFramework
