/*
 * Implements a decimal number as a whole coefficient and a count of fractional digits, so 1.25 is
 * 125 at scale 2. Parsing and arithmetic compute an exact coefficient and hand it to the
 * constructor, which rounds it to fit or throws.
 */
#include "QuenvarFramework.Utils/Reflection/Decimal.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <algorithm>

namespace QuenvarFramework {
namespace {

using Engine::Error;
using Engine::ErrorKind;

BigInteger Abs(const BigInteger& value) {
    return value < 0 ? 0 - value : value;
}

// Rounds halves to the even neighbour: without their last digit, 25 becomes 2, 35 becomes 4 and 26
// becomes 3.
BigInteger DropDigits(const BigInteger& magnitude, int count) {
    const BigInteger unit = BigInteger::Pow(10, count);
    const BigInteger kept = magnitude / unit;
    const auto rest = magnitude % unit * 2 <=> unit;
    return rest > 0 || (rest == 0 && kept % 2 == 1) ? kept + 1 : kept;
}

} // namespace

// Gives up fractional digits until the magnitude is below 2^96, and throws if even the whole part
// is too large.
Decimal::Decimal(const BigInteger& coefficient, int scale) {
    static const BigInteger limit = BigInteger::Pow(2, 96);
    // Each try starts from the exact value, so that nothing is rounded twice.
    for (scale_ = std::min(scale, MaxScale); scale_ >= 0; --scale_) {
        if (const BigInteger rounded = DropDigits(Abs(coefficient), scale - scale_); rounded < limit) {
            coefficient_ = coefficient < 0 ? 0 - rounded : rounded;
            return;
        }
    }
    throw Error(ErrorKind::Overflow, "The value is too large for a decimal.");
}

// Joins the digits around the point: "-1.25" becomes -125 at scale 2, and "5" has an empty
// fraction and scale 0.
Decimal Decimal::Parse(std::string_view text) {
    const std::string_view number = Engine::Trim(text);
    const std::size_t point = std::min(number.find('.'), number.size());
    const std::string_view fraction = number.substr(std::min(point + 1, number.size()));
    const std::optional<BigInteger> coefficient = BigInteger::Parse(std::string(number.substr(0, point)) += fraction);
    // The fraction is checked by itself because joining would hide a misplaced sign: ".-5" would
    // otherwise be read as "-5".
    if (!coefficient || fraction.find_first_not_of("0123456789") != std::string_view::npos ||
        number.find_first_not_of("+-.0123456789") != std::string_view::npos)
        throw Error(ErrorKind::Format, "\"" + std::string(text) + "\" is no decimal number.");
    return {*coefficient, static_cast<int>(fraction.size())};
}

std::string Decimal::ToString() const {
    const auto scale = static_cast<std::size_t>(scale_);
    std::string digits = Abs(coefficient_).ToString();
    // Pads so that a digit stands before the point: 5 at scale 2 becomes "005", then "0.05".
    if (digits.size() <= scale)
        digits.insert(0, scale + 1 - digits.size(), '0');
    if (scale > 0)
        digits.insert(digits.size() - scale, 1, '.');
    return coefficient_ < 0 ? '-' + digits : digits;
}

// Hashes at a common scale, so that 1.5 and 1.50, which compare as equal, hash alike.
std::size_t Decimal::GetHashCode() const {
    return AtScale(MaxScale).GetHashCode();
}

Decimal Decimal::operator+(const Decimal& other) const {
    const int scale = std::max(scale_, other.scale_);
    return {AtScale(scale) + other.AtScale(scale), scale};
}

Decimal Decimal::operator-(const Decimal& other) const {
    return *this + Decimal(0 - other.coefficient_, other.scale_);
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    return AtScale(MaxScale) <=> other.AtScale(MaxScale);
}

// The scale must not be below the number's own. The result is a plain BigInteger, to which the
// constructor's limit does not apply.
BigInteger Decimal::AtScale(int scale) const {
    return coefficient_ * BigInteger::Pow(10, scale - scale_);
}

} // namespace QuenvarFramework
