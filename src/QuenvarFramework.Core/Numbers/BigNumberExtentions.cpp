/*
 * Formats big integers as short texts with a suffix, packs them into ints and scales them by
 * floating-point factors. The display functions share one routine that cuts the decimal text into
 * groups of three digits. Scaling turns the factor into a whole number of 1 / `precision` steps,
 * multiplies and then divides, so `precision` must not be 0.
 */
#include "QuenvarFramework.Core/Numbers/BigNumberExtentions.h"

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/base/Math.h"
#include "engine/base/Slot.h"
#include "engine/base/Text.h"

#include <unordered_map>

namespace QuenvarFramework::BigNumberExtentions {
namespace {

struct PrettyTexts {
    struct Hash {
        std::size_t operator()(const BigInteger& value) const { return value.GetHashCode(); }
    };

    // 100 is the initial bucket count, not a limit on entries.
    std::unordered_map<BigInteger, std::string, Hash> byValue{100};
};

// Needs at least 2 groups. 2 to 5 give K, M, B and T; 6 gives index 1, "ab"; 680, the most that is
// passed, gives index 675, "zz".
std::string GetStringModifier(std::size_t groups) {
    if (groups <= 5)
        return {"KMBT"[groups - 2]};
    const std::size_t index = groups - 5;
    return {static_cast<char>('a' + index / 26), static_cast<char>('a' + index % 26)};
}

std::string Shorten(const BigInteger& value, std::size_t decimals, bool keepZero) {
    // The sign is taken off first, so that it is not counted as a digit.
    if (value < 0)
        return '-' + Shorten(0 - value, decimals, keepZero);
    std::string digits = value.ToString();
    if (digits.size() <= 3)
        return digits;
    // Beyond the last suffix the leading group grows instead.
    const std::size_t groups = std::min<std::size_t>((digits.size() + 2) / 3, MaxDigits / 3);
    // For 12345 there are 2 groups and `lead` is 2, so the tail is "34" and the result "12,34K". A
    // value of 2041 digits still has 680 groups, with 4 digits in front.
    const std::size_t lead = digits.size() - (groups - 1) * 3;
    if (lead + decimals > digits.size())
        throw Error(ErrorKind::OutOfRange, "The value has too few digits after its leading group.");
    const std::string tail = digits.substr(lead, decimals);
    digits.resize(lead);
    if (keepZero || tail.find_first_not_of('0') != std::string::npos)
        digits += ',' + tail;
    return digits + GetStringModifier(groups);
}

} // namespace

std::string ToPrettyString(const BigInteger& value) {
    // Short values, negative ones and calls without a current slot table bypass the cache.
    if (value < 1000 || !SlotTable::CurrentOrNull())
        return Shorten(value, 2, false);
    const auto [entry, isNew] = Slot<PrettyTexts>().byValue.try_emplace(value);
    if (isNew)
        entry->second = Shorten(value, 2, false);
    return entry->second;
}

std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa) {
    if (symbolsAfterComa < 1 || symbolsAfterComa > 9)
        throw Error(ErrorKind::OutOfRange, "From 1 to 9 digits can follow the comma.");
    return Shorten(value, static_cast<std::size_t>(symbolsAfterComa), false);
}

std::string ToFracturedPrettyString(const BigInteger& value) {
    return Shorten(value, 1, true);
}

int ToCompressedInt(const BigInteger& number, int presicionDigitsCount) {
    const std::string digits = number.ToString();
    const auto kept = static_cast<std::size_t>(presicionDigitsCount);
    // Negative and short numbers are not packed but parsed as they are.
    if (number < 0 || digits.size() < kept)
        return ParseInt(digits).value_or(0);
    return ParseInt(std::to_string(digits.size() - kept) + digits.substr(0, kept)).value_or(0);
}

BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision) {
    if (value == 0)
        return 0;
    // Multiplying before dividing keeps the fraction: 1500 times 1.5 at precision 1000 is 1500 *
    // 1500 / 1000 = 2250. Below 1000 the product is a float: 7 gives 10.5, rounded up to 11.
    if (bigInt >= 1000)
        return bigInt * Truncate(static_cast<float>(precision) * value) / precision;
    const float product = bigInt.ToFloat() * value;
    return Truncate(bigInt < 10 ? std::ceil(product) : std::floor(product));
}

BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision) {
    // Small values are not rounded up here: 7 times 1.5 at precision 1000 gives 10.
    return value == 0 ? 0 : bigInt * Truncate(precision * value) / precision;
}

BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision) {
    const BigInteger divisor = BigInteger::FromFloat(static_cast<float>(precision) * value);
    return bigInt * precision / (divisor == 0 ? 1 : divisor);
}

BigInteger BigNumberPow(float number, std::int64_t power) {
    if (power == 0)
        return 1;
    float product = number;
    std::int64_t factors = 1;
    // Stays in floats while the product is small, so that fractions survive: 1.5 to the power 3 is
    // 3.375, cut to 3 only at the end. `factors` carries over to the integer loop.
    for (; factors < power && product <= 1000; ++factors)
        product *= number;
    BigInteger result = Truncate(product);
    for (; factors < power; ++factors)
        result = MultiplyByFloat(result, number, 1000);
    return result;
}

} // namespace QuenvarFramework::BigNumberExtentions
