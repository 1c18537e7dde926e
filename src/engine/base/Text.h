#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Nothing here depends on the locale.
namespace Engine {

std::string_view Trim(std::string_view text);

/// Empty, or white space only.
bool IsBlank(std::string_view text);

/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes ASCII letters only.
std::string ToLowerAscii(std::string_view text);

/// The whole text as a number, white space around it aside; nothing if it is none or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// How many 16-bit units the text would take: one for most characters, two for an emoji.
int Utf16Length(std::string_view text);

/// `text` with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

} // namespace Engine
