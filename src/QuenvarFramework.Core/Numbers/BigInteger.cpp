/*
 * Implements integer arithmetic over two representations: a plain 64-bit value, and a shared
 * immutable Boost integer for what does not fit. Arithmetic widens both operands, computes without
 * overflow and passes the result to the `Wide` constructor, which picks the representation again.
 * Comparison, hashing and conversion rely on that choice being unique for each value.
 */
#include "QuenvarFramework.Core/Numbers/BigInteger.h"

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace QuenvarFramework {

namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

// Runs before the division, so a zero divisor raises this framework's error kind instead of
// Boost's own exception.
const BigInteger& Divisor(const BigInteger& value) {
    if (value == 0)
        throw Error(ErrorKind::DivideByZero, "Attempted to divide by zero.");
    return value;
}

} // namespace

struct BigInteger::Wide {
    Number value;
};

BigInteger::BigInteger(Wide wide) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The range is tested on the wide value, before conversion could lose anything.
    // 9223372036854775807 stays small, and one more goes to `large_`.
    if (wide.value >= Limits::min() && wide.value <= Limits::max())
        small_ = wide.value.convert_to<std::int64_t>();
    else
        large_ = std::make_shared<const Wide>(std::move(wide));
}

BigInteger::Wide BigInteger::Widen() const {
    return large_ ? *large_ : Wide{small_};
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // A lone sign is empty by now. A second sign, a decimal point or a space after the sign fails
    // the digit test.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // A leading zero would make it octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // For "000" the search above finds no other digit, and the limit of size - 1 keeps one zero,
    // so the number is never built from empty text.
    const Number magnitude{std::string(text)};
    return BigInteger(Wide{negative ? -magnitude : magnitude});
}

BigInteger BigInteger::FromFloat(float value) {
    constexpr float Largest = std::numeric_limits<float>::max();
    // Not-a-number is caught first because clamping would let it through. The clamp makes infinity
    // finite, which an integer conversion needs.
    return std::isnan(value) ? 0 : BigInteger(Wide{Number(double{std::trunc(std::clamp(value, -Largest, Largest))})});
}

BigInteger BigInteger::Pow(const BigInteger& base, int exponent) {
    // Without this check the cast to unsigned would turn -1 into a huge exponent.
    if (exponent < 0)
        throw Error(ErrorKind::OutOfRange, "The exponent must not be negative.");
    return BigInteger(Wide{pow(base.Widen().value, static_cast<unsigned>(exponent))});
}

int BigInteger::ToInt() const {
    using Limits = std::numeric_limits<int>;
    // After clamping, the value fits an int and so is held in `small_`: 3000000000 gives
    // 2147483647.
    return static_cast<int>(std::clamp<BigInteger>(*this, Limits::min(), Limits::max()).small_);
}

float BigInteger::ToFloat() const {
    return large_ ? large_->value.convert_to<float>() : static_cast<float>(small_);
}

std::string BigInteger::ToString() const {
    return large_ ? large_->value.str() : std::to_string(small_);
}

std::size_t BigInteger::GetHashCode() const {
    // Two hash functions are fine here, because equal values share one representation and so use
    // the same one.
    return large_ ? hash_value(large_->value) : std::hash<std::int64_t>()(small_);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Wide{a.Widen().value + b.Widen().value});
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Wide{a.Widen().value - b.Widen().value});
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Wide{a.Widen().value * b.Widen().value});
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Wide{a.Widen().value / Divisor(b).Widen().value});
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    return BigInteger(BigInteger::Wide{a.Widen().value % Divisor(b).Widen().value});
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // Two small values are compared directly, with no wide copies.
    return a.large_ || b.large_ ? a.Widen().value.compare(b.Widen().value) <=> 0 : a.small_ <=> b.small_;
}

} // namespace QuenvarFramework
