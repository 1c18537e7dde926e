#pragma once

#include "QuenvarFramework.Core/Numbers/BigInteger.h"

namespace QuenvarFramework {

/// An exact decimal number: a signed coefficient of 96 bits, with 0 to 28 of its digits after the point.
/// Digits that do not fit are rounded off, halves to even; a whole part that does not fit throws.
class Decimal {
public:
    static constexpr int MaxScale = 28;

    Decimal() = default;

    /// Digits with an optional point, an optional sign before them and white space around. Anything else throws.
    static Decimal Parse(std::string_view text);

    /// Keeps the zeros at the end: 1.50 plus 1 is "2.50".
    std::string ToString() const;
    std::size_t GetHashCode() const;

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;

    std::strong_ordering operator<=>(const Decimal& other) const;
    bool operator==(const Decimal& other) const { return (*this <=> other) == 0; }

private:
    Decimal(const BigInteger& coefficient, int scale);

    BigInteger AtScale(int scale) const;

    BigInteger coefficient_;
    int scale_ = 0;
};

} // namespace QuenvarFramework
