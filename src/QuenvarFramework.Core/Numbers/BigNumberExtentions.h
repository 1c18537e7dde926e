#pragma once

#include "QuenvarFramework.Core/Numbers/BigInteger.h"

/// Display, compression and scaling of big integers. Truncations to 32 bits saturate. For the main thread.
namespace QuenvarFramework::BigNumberExtentions {

/// The length of the largest value that has a suffix: K, M, B, T, then "ab" to "zz".
inline constexpr int MaxDigits = 2040;

/// 999 is "999", 1000 "1K", 1500 "1,50K". The digits that are not shown are dropped, not rounded.
std::string ToPrettyString(const BigInteger& value);

/// With `symbolsAfterComa` digits after the comma. Throws unless that is from 1 to 9 and the value has as many.
std::string ToPrettyFracturedString(const BigInteger& value, int symbolsAfterComa);

/// With one digit after the comma, even a 0: 1000 is "1,0K".
std::string ToFracturedPrettyString(const BigInteger& value);

/// The count of the digits that are dropped, followed by the first `presicionDigitsCount`: with 3, 12345 is 2123.
/// Keeps the order of values. What does not fit gives 0.
int ToCompressedInt(const BigInteger& number, int presicionDigitsCount);

/// Rounds up below 10 and down below 1000; from there on `value` counts in steps of 1 / `precision`.
BigInteger MultiplyByFloat(const BigInteger& bigInt, float value, int precision);
BigInteger MultiplyByDouble(const BigInteger& bigInt, double value, int precision);

/// A divisor that is too small for `precision` counts as 1 / `precision`.
BigInteger DivideByFloat(const BigInteger& bigInt, float value, int precision);

BigInteger BigNumberPow(float number, std::int64_t power);

} // namespace QuenvarFramework::BigNumberExtentions
