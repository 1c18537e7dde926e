/*
 * Checks text formatting and strict number parsing against tables of inputs, covering both
 * accepted and refused forms.
 */
#include "engine/base/Format.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(Format, FillsPlaceholders) {
    // Some less obvious rows: width counts characters, not bytes, so two Cyrillic letters in a
    // width of 3 get one space. As a double, 2.675 lies just below the half, yet it must round to
    // 2.68 as written. A negative number that rounds to zero loses its sign, and text ignores a
    // numeric format.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {1} {{{0}}}", "a", true), "True a True {a}"},
        {Format("[{0,4}|{0,-4}|{1,3}]", 7, "жё"), "[   7|7   | жё]"},
        {Format("{0:D3} {1:00} {2:X4} {2:x}", -5, 7, 255), "-005 07 00FF ff"},
        {Format("{0} {1} {2}", 0.1F, 2.5, 1e15), "0.1 2.5 1000000000000000"},
        {Format("{0:F2} {1:F0} {2:F1} {3:F}", 2.675, 9.5F, -0.04, 3), "2.68 10 0.0 3.00"},
        {Format("{0:N0} {1:#,0.0}", INT64_MIN, 999.96), "-9,223,372,036,854,775,808 1,000.0"},
        {Format("{0:0.##} {1:0.##} {1:x0.0} {2:#.#}", 1.5, 2, 0.25), "1.5 2 x2.0 .3"},
        {Format("{0:P0} {0:0.0%} {1:F2} {2:F2}", 0.256, "text", NAN), "26 % 25.6% text NaN"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Format, RefusesMalformedPatterns) {
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{a}", "{0,}", "{0,99999999}", "{0:Q}", "{0"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt(" +12\n"), 12);
    EXPECT_EQ(ParseDouble("-1.5"), -1.5);
    for (const char* text : {"", "1x", "1.0", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    // The last entry is beyond the range of a double and must be refused, not read as infinity.
    for (const char* text : {"1,5", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseDouble(text)) << text;
}
