/*
 * Checks big numbers as text, as a compressed integer, as JSON and under scaling by floating-point
 * factors. Tables pair an input with its expected result, and many entries sit at a limit, where
 * digits are cut off, a suffix changes or a value no longer fits an int.
 */
#include "QuenvarFramework.Core/Numbers/BigNumber.h"

#include "QuenvarFramework.Core/Numbers/BigNumberExtentions.h"
#include "engine/reflection/Json.h"
#include "support/engine/EngineTest.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace QuenvarFramework {

namespace {

using namespace BigNumberExtentions;
using BigNumberTest = Support::EngineTest;

// Builds mantissa * 10^exponent exactly, so E(25, 8) is 2,500,000,000.
BigInteger E(int mantissa, int exponent) {
    return mantissa * BigInteger::Pow(10, exponent);
}

TEST_F(BigNumberTest, ShowsAndTravelsInShortForms) {
    // With three digits, the compressed form holds the leading digits in its last three places and
    // a power of ten before them: 1150 means 150 * 10^1 = 1500. Further digits are cut, not
    // rounded, so 999999 becomes 3999 and returns as 999000. The text is cut to two decimals as
    // well, which go when both are zero. After T come letter pairs, one per three powers of ten,
    // from ab at 10^15 to zz at 10^2037.
    const struct {
        BigInteger value;
        const char* text;
        int compressed;
        BigInteger restored;
    } cases[] = {
        {99, "99", 99, 99},
        {999, "999", 999, 999},
        {1009, "1K", 1100, 1000},
        {1010, "1,01K", 1101, 1010},
        {1500, "1,50K", 1150, 1500},
        {999999, "999,99K", 3999, 999000},
        {1005000, "1M", 4100, E(1, 6)},
        {E(25, 8), "2,50B", 7250, E(25, 8)},
        {E(1, 12), "1T", 10100, E(1, 12)},
        {E(1, 15), "1ab", 13100, E(1, 15)},
        {E(1, 90), "1ba", 88100, E(1, 90)},
        {E(999, 2037), "999zz", 2037999, E(999, 2037)},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(BigNumber(test.value).ToString(), test.text);
        EXPECT_EQ(ToCompressedInt(test.value, 3), test.compressed) << test.text;
        EXPECT_TRUE(BigNumber::FromCompressedInt(test.compressed, 3) == test.restored) << test.text;
    }
    EXPECT_EQ(ToPrettyFracturedString(1009, 3), "1,009K");
    EXPECT_EQ(ToFracturedPrettyString(1009), "1,0K");
    EXPECT_EQ(ToPrettyString(1009), "1K");
    // Nine digits need a power of 12, and 12100000000 does not fit an int, so the result is 0.
    EXPECT_EQ(ToCompressedInt(E(1, 20), 9), 0);
}

TEST_F(BigNumberTest, AHostileStatisticIsCapped) {
    // Read plainly this would be 647 * 10^2147483. The result stops at 2040 nines, the last whole
    // number that zz can show.
    EXPECT_EQ(BigNumber::FromCompressedInt(INT_MAX, 3).ToString(), std::string(2040, '9'));
    // 100 * 10^2038 is 10^2040, just one above the cap.
    EXPECT_EQ(ToPrettyString(BigNumber::FromCompressedInt(2038100, 3)), "999,99zz");
    // A negative input is not split into power and digits but taken as the number itself.
    EXPECT_EQ(ToPrettyString(BigNumber::FromCompressedInt(INT_MIN, 3)), "-2,14B");
}

TEST_F(BigNumberTest, ReadsOnlyDecimalTextAndStoresItsValue) {
    // Spaces, a plus sign and a leading zero are accepted, and the zero does not make the text
    // octal.
    EXPECT_EQ(ToJson(BigNumber(" +010 ")), R"({"stringValue":"10"})");
    EXPECT_EQ(ToJson(BigNumber("")), R"({"stringValue":"0"})");
    EXPECT_EQ(ToJson(BigNumber("0x1")), R"({"stringValue":"0"})");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Cannot parse big int 0x1"));

    auto number = FromJson<BigNumber>(R"({"stringValue":"9223372036854775807"})");
    // One more than the largest 64-bit integer. The stored text has to follow the new value
    // without losing digits.
    number.SetValue(number.Value() + 1);
    EXPECT_EQ(ToJson(number), R"({"stringValue":"9223372036854775808"})");
    // Equal values must hash alike whether they were read from text and calculated or built from
    // an integer.
    EXPECT_EQ((number - 1).GetHashCode(), BigNumber(INT64_MAX + BigInteger()).GetHashCode());
    EXPECT_THROW(number / 0, Error);
    EXPECT_TRUE(FromJson<BigNumber>(R"({"stringValue":"12a"})") == 0);
}

TEST_F(BigNumberTest, ScalingRoundsByMagnitudeAndSaturates) {
    // 2.5 becomes 3 but 7.5 becomes 7, so the rounding depends on size. The last argument is the
    // precision of the factor: 1.259 at 100 counts as 1.25, giving 12500. Too large a factor ends
    // at the int limit and NaN gives 0. A divisor of 0.001 at precision 10 acts like 0.1, so 7
    // becomes 70 and nothing is divided by zero.
    const std::pair<BigInteger, const char*> cases[] = {
        {MultiplyByFloat(5, 0.5F, 1000), "3"},
        {MultiplyByFloat(15, 0.5F, 1000), "7"},
        {MultiplyByFloat(10000, 1.259F, 100), "12500"},
        {MultiplyByFloat(15, 1e30F, 1000), "2147483647"},
        {MultiplyByDouble(1000, 1e300, 1000), "2147483647"},
        {MultiplyByDouble(1000, NAN, 1000), "0"},
        {DivideByFloat(100, 2.5F, 10), "40"},
        {DivideByFloat(7, 0.001F, 10), "70"},
        {DivideByFloat(7, INFINITY, 10), "0"},
        {BigNumberPow(5, 0), "1"},
        {BigNumberPow(1.5F, 3), "3"},
        {BigNumberPow(2, 70), "1180591620717411303424"},
    };
    for (const auto& [result, expected] : cases)
        EXPECT_EQ(result.ToString(), expected);
}

} // namespace

} // namespace QuenvarFramework
