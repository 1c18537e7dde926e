/*
 * Checks the SDK's localization sheet straight from the source tree: its header, four cells in
 * each row, unique keys, and no blank texts. The placeholders of each translation are compared
 * with those of the English column.
 */
#include "engine/base/File.h"
#include "engine/base/Text.h"
#include "support/engine/SourcePath.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace Engine;

/// The digits that follow an opening brace: the arguments that a text uses.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> found;
    // Starts at 1 because each step looks back one character. Only the first digit after a brace
    // counts, and a set ignores order and repeats: "{1} of {0}" and "{0}: {1}, {0}" both give 0
    // and 1.
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i - 1] == '{' && text[i] >= '0' && text[i] <= '9')
            found.insert(text[i]);
    }
    return found;
}

TEST(LocalizationSheet, EveryKeyIsUniqueAndHasTheSameArgumentsInEveryLanguage) {
    const std::string sheet = *ReadFile(Support::SourcePath("src/VantrelSDK/Resources/localization.csv"));
    EXPECT_EQ(sheet.find('\r'), std::string::npos) << "a carriage return would end up in the last column's texts";
    ASSERT_TRUE(sheet.starts_with("key\tEnglish\tGerman\tRussian\n"));

    // These views point into the sheet's text, so the sheet has to outlive them.
    std::set<std::string_view> keys;
    for (const std::string_view row : Split(Trim(sheet), '\n')) {
        SCOPED_TRACE(row);
        const std::vector<std::string_view> cells = Split(row, '\t');
        // Must stop the test, since the cells are read by index below.
        ASSERT_EQ(cells.size(), 4U) << "cells are separated by tabs";
        EXPECT_TRUE(keys.insert(Trim(cells[0])).second) << "the key is used twice";
        for (const std::string_view text : {cells[1], cells[2], cells[3]}) {
            EXPECT_FALSE(IsBlank(text));
            EXPECT_EQ(Placeholders(text), Placeholders(cells[1]));
        }
    }
}

} // namespace
