/*
 * Turns a pattern with placeholders and its arguments into text. FormatList copies plain
 * characters and hands what stands between braces to FillPlaceholder, which picks the argument,
 * asks it for its text and pads it. A number is decimal text by then, so formats work on digits:
 * FormatNumber turns a letter format or a picture into a NumberStyle, and ApplyStyle rounds and
 * lays out the digits by it.
 */
#include "engine/base/Format.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

constexpr int MaxWidth = 1000;
constexpr std::size_t None = std::string_view::npos;

[[noreturn]] void ThrowMalformed(std::string_view what) {
    throw Error(ErrorKind::Format, fmt::format("The format \"{}\" is malformed or lacks an argument", what));
}

template <class Number>
std::string Shortest(Number number) {
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    // Fixed notation never needs more: the largest double has 309 digits before the point, and the
    // smallest ones need fewer than 330 characters.
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed).ptr};
}

struct NumberStyle {
    std::size_t minDigits = 1;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
    bool thousands = false;
    bool percent = false;
    std::string_view prefix;
    std::string_view suffix;
};

NumberStyle ParsePicture(std::string_view picture) {
    const std::size_t first = picture.find_first_of("0#.");
    const std::size_t last = picture.find_last_of("0#");
    if (last == None)
        ThrowMalformed(picture);
    const std::string_view body = picture.substr(first, last - first + 1);
    const std::string_view whole = body.substr(0, body.find('.'));
    const std::string_view decimals = body.substr(std::min(body.size(), whole.size() + 1));
    // A search that finds nothing gives npos, and npos + 1 wraps to 0, so "0.##" gets no least
    // decimals and at most two. A percent sign outside the digit places also stays in the prefix
    // or suffix and is printed from there.
    return {.minDigits = static_cast<std::size_t>(std::ranges::count(whole, '0')),
            .minDecimals = decimals.rfind('0') + 1,
            .maxDecimals = decimals.size(),
            .thousands = whole.find(',') != None,
            .percent = picture.find('%') != None,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(last + 1)};
}

// Works on the decimal digits, so that 64-bit integers stay exact and 2.675 rounds as it reads.
std::string ApplyStyle(std::string_view number, const NumberStyle& style) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative ? 1 : 0);
    const std::size_t point = std::min(number.find('.'), number.size());
    // The extra zero in front gives a carry somewhere to go and ends the rounding loop: 9.99 with
    // one decimal goes from "0999" to "100", which reads 10.0.
    std::string digits = "0" + ReplaceAll(number, ".", "");
    // Percent multiplies by 100 by moving the point two digits to the right, without arithmetic.
    const std::size_t wholeSize = 1 + point + (style.percent ? 2 : 0);

    // Keeps one digit beyond the wanted decimals, and that digit alone decides the rounding: 2.675
    // with two decimals is "02675", drops the 5 and becomes "0268".
    digits.resize(wholeSize + style.maxDecimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    std::string decimals = digits.substr(wholeSize);
    // Drops trailing zeros, but not below the least number of decimals.
    decimals.resize(std::max(style.minDecimals, decimals.find_last_not_of('0') + 1));
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    // When all digits are zero, the search gives npos and the whole part is emptied; the least
    // digits then fill it again. The same npos drops the minus sign below, so -0.001 with two
    // decimals gives "0.00".
    std::string whole = digits.substr(0, wholeSize).erase(0, firstSignificant);
    whole.insert(0, style.minDigits - std::min(style.minDigits, whole.size()), '0');
    // Goes from right to left, so an inserted comma does not shift the places still to come:
    // 1234567 becomes 1234,567 and then 1,234,567.
    for (std::size_t at = whole.size(); style.thousands && at > 3;)
        whole.insert(at -= 3, 1, ',');
    return fmt::format("{}{}{}{}{}{}", negative && firstSignificant != None ? "-" : "", style.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, style.suffix);
}

std::string FormatNumber(std::string_view number, std::string_view format) {
    const std::optional<int> given = ParseInt(format.substr(1));
    // A letter may stand alone or with a count from 0 to MaxWidth. What matches neither, or starts
    // with another character, as "00" does, is read as a picture.
    if (format.size() == 1 || (given && *given >= 0 && *given <= MaxWidth)) {
        const auto digits = static_cast<std::size_t>(given.value_or(1));
        const auto decimals = static_cast<std::size_t>(given.value_or(2));
        switch (ToLowerAscii(format).front()) {
        case 'd': return ApplyStyle(number, {.minDigits = std::max<std::size_t>(digits, 1)});
        case 'f': return ApplyStyle(number, {1, decimals, decimals});
        case 'n': return ApplyStyle(number, {1, decimals, decimals, true});
        case 'p': return ApplyStyle(number, {1, decimals, decimals, true, true, "", " %"});
        case 'x': {
            // Negative numbers appear in two's complement, so -1 gives sixteen F digits. A
            // fraction or a number beyond the signed 64-bit range throws.
            const std::optional<std::int64_t> whole = ParseInt64(number);
            if (!whole)
                ThrowMalformed(format);
            const std::string hex = fmt::format("{:0{}X}", static_cast<std::uint64_t>(*whole), digits);
            return format.front() == 'X' ? hex : ToLowerAscii(hex);
        }
        default: break;
        }
    }
    return ApplyStyle(number, ParsePicture(format));
}

std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArgument> arguments) {
    // The colon is split off first, so that the comma in "{0:#,0}" belongs to the format and not
    // to a width.
    const std::size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == None ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width > MaxWidth || *width < -MaxWidth)
        return std::nullopt;

    std::string text = arguments[static_cast<std::size_t>(*index)].Text(colon == None ? "" : inside.substr(colon + 1));
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes; "é" takes two bytes but
    // one column.
    const auto characters = std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; });
    const auto padding = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, std::abs(*width) - characters));
    return text.insert(*width < 0 ? text.size() : 0, padding, ' ');
}

} // namespace

// Not passed on to the double constructor: widened, 0.1F would print digits that the float's own
// shortest form does not have.
FormatArgument::FormatArgument(float number) : text_(Shortest(number)), isNumber_(std::isfinite(number)) {}

FormatArgument::FormatArgument(double number) : text_(Shortest(number)), isNumber_(std::isfinite(number)) {}

std::string FormatArgument::Text(std::string_view format) const {
    return isNumber_ && !format.empty() ? FormatNumber(text_, format) : text_;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            result += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += pattern[i++];
        } else {
            // A placeholder ends at the next closing brace, so a format cannot contain one. A
            // single closing brace outside a placeholder is malformed.
            const std::size_t close = pattern.find('}', i);
            const auto filled = c == '{' && close != None
                                    ? FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments)
                                    : std::nullopt;
            if (!filled)
                ThrowMalformed(pattern);
            result += *filled;
            i = close;
        }
    }
    return result;
}

} // namespace Engine
