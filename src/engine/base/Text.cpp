/*
 * Trims, splits, replaces, parses and repairs UTF-8 text. The three number parsers share
 * ParseNumber, which wants the whole trimmed text to be one number.
 */
#include "engine/base/Text.h"

#include <utf8.h>

#include <charconv>
#include <cmath>

namespace Engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars knows no plus sign, so one is removed here. In "+-5" it stays, and the parse
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also rejects trailing characters, as in "12a", and values that do not fit the type.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator is a piece too, so "a," gives "a" and an empty piece, and
    // an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match and never searches the replacement, so it ends even if `to`
    // contains `from`. An empty `from` would match forever and leaves the text as it is.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseNumber<double>(text);
    // from_chars accepts "inf" and "nan"; they are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

int Utf16Length(std::string_view text) {
    // The conversion throws on malformed UTF-8, hence the repair first.
    return static_cast<int>(utf8::utf8to16(RepairUtf8(text)).size());
}

std::string RepairUtf8(std::string_view text) {
    std::string result;
    while (true) {
        const auto valid = static_cast<std::size_t>(utf8::find_invalid(text.begin(), text.end()) - text.begin());
        result.append(text.substr(0, valid));
        if (valid == text.size())
            return result;
        result += "\xEF\xBF\xBD";
        // Skips a single byte and looks again, so valid text right behind a bad byte survives. A
        // sequence cut short after two bytes gives two replacement characters.
        text.remove_prefix(valid + 1);
    }
}

} // namespace Engine
