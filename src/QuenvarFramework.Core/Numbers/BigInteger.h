#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QuenvarFramework {

/// An integer of any size. Copies are cheap, and one that fits 64 bits allocates nothing.
class BigInteger {
public:
    BigInteger() = default;

    template <std::integral T>
    requires(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)) BigInteger(T value) : small_(value) {}

    /// Decimal digits, with an optional sign before them and white space around.
    static std::optional<BigInteger> Parse(std::string_view text);

    /// Drops the fraction. Not-a-number gives 0, and infinity the largest finite float.
    static BigInteger FromFloat(float value);

    /// Throws if `exponent` is negative.
    static BigInteger Pow(const BigInteger& base, int exponent);

    /// What does not fit gives the nearest value that does.
    int ToInt() const;
    float ToFloat() const;

    std::string ToString() const;
    std::size_t GetHashCode() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);

    /// Division truncates toward zero. Both throw if `b` is 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);

    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }

private:
    struct Wide;

    explicit BigInteger(Wide wide);
    Wide Widen() const;

    std::int64_t small_ = 0;
    std::shared_ptr<const Wide> large_; ///< Set exactly when the value does not fit `small_`.
};

} // namespace QuenvarFramework
