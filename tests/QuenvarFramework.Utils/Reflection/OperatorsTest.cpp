/*
 * Checks the operators that Expose lends to values whose types are known only at run time, and the
 * Decimal arithmetic beneath them. Most of the operator rules sit in one table: Outcomes turns the
 * comparisons, the sum and the difference of a pair into a single text, which is compared with the
 * text in its row. The remaining tests cover plain operands, conversion to numbers, hashes and the
 * parsing and rounding of Decimal.
 */
#include "Failure.h"
#include "QuenvarFramework.Core/Numbers/BigNumber.h"
#include "QuenvarFramework.Core/SharedData/ProgressItem.h"
#include "QuenvarFramework.Core/SharedData/Wallet.h"
#include "QuenvarFramework.Utils/Reflection/Expose.h"
#include "engine/reflection/RuntimeMembers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace QuenvarFramework {
namespace {

// This is 2^96 - 1. A fraction of .4 after it still rounds down to it, while .5 rounds up and
// overflows.
const std::string Largest = "79228162514264337593543950335";

/// Equal to any number, and ordered by its rank.
struct Joker {
    // The operators are found by these names. Equality accepts an int and CompareTo another Joker,
    // so Joker{5} equals 2 but cannot be ordered against it, while Joker{4} is ordered but not
    // equal.
    static void Describe(TypeBuilder<Joker>& type) {
        type.Method("op_Equality", &Joker::Matches).Method("CompareTo", &Joker::CompareTo);
        type.Declare(RuntimeMembers{RuntimeMember::Method(
            "op_Subtraction", +[](const Joker& joker, int n) { return joker.rank - n; })});
    }

    bool Matches(int) const { return true; }
    int CompareTo(const Joker& other) const { return rank - other.rank; }

    int rank = 0;
};

/// The comparisons that hold, then the sum and the difference; "-" is no wrapper and "!" a comparison that throws.
std::string Outcomes(const auto& l, const auto& r) {
    std::string text = l == r ? "==" : "!=";
    try {
        // The four results are joined before they are appended, so one throwing comparison drops
        // them all and leaves just the "!".
        text += std::string(l < r ? " <" : "") + (l <= r ? " <=" : "") + (l > r ? " >" : "") + (l >= r ? " >=" : "");
    } catch (const Error&) {
        text += " !";
    }
    for (const Expose& result : {l + r, l - r})
        text += " | " + (result ? result.ToString() : "-");
    return text;
}

// Wraps both sides at once, so that pairs of unrelated types can share one list.
struct Case {
    Case(const auto& l, const auto& r, const char* outcomes)
        : left(Expose::FromObject(l)), right(Expose::FromObject(r)), expected(outcomes) {}

    Expose left;
    Expose right;
    std::string expected;
};

// Numbers of different types meet as equals: 200 and -1 give 199 and 201 although one is unsigned.
// A result beyond Decimal's range gives no wrapper, as with the largest value plus 1, and 1e30
// cannot even be ordered against 1. A text joins with whatever stands beside it, so "a" and 1 make
// "a1", and null adds nothing to it.
TEST(ExposeOperatorsTest, EachPairOfValuesTakesTheFirstRuleThatApplies) {
    const auto wallet = std::make_shared<Wallet>();
    for (const Case& pair : {
             Case(2, 10, "!= < <= | 12 | -8"),
             Case(3, 3.0, "== <= >= | 6 | 0"),
             Case(0.1F, 0.1, "== <= >= | 0.2 | 0.0"),
             Case(std::uint8_t{200}, std::int8_t{-1}, "!= > >= | 199 | 201"),
             Case(~std::uint64_t{0}, -1, "!= > >= | 18446744073709551614 | 18446744073709551616"),
             Case(Decimal::Parse(Largest), 1, "!= > >= | - | 79228162514264337593543950334"),
             Case(1e-40, 0.0, "!= > >= | - | -"),
             Case(1e30, 1, "!= ! | - | -"),
             Case(std::nan(""), std::nan(""), "== <= >= | - | -"),
             Case("a", "a", "== <= >= | aa | -"),
             Case("a", "b", "!= < <= | ab | -"),
             Case("a", 1, "!= ! | a1 | -"),
             Case(1, "a", "!= ! | 1a | -"),
             Case(true, false, "!= > >= | - | -"),
             Case(nullptr, nullptr, "== <= >= | - | -"),
             Case(nullptr, "a", "!= < <= | a | -"),
             Case(1, nullptr, "!= > >= | - | -"),
             Case(ProgressItemStatus::Active, ProgressItemStatus::Rewarded, "!= < <= | - | -"),
             Case(ProgressItemStatus::Rewarded, "!", "!= ! | Rewarded! | -"),
             Case(Vector2{1, 2}, Vector2{1, 2}, "== < <= | - | -"),
             Case(wallet, wallet, "== < <= | - | -"),
             Case(wallet, *wallet, "!= < <= | - | -"),
             Case(BigNumber(1500), BigNumber(500), "!= > >= | 2K | -"),
             Case(BigNumber(7), BigNumber("7"), "== <= >= | 14 | -"),
             Case(Joker{5}, Joker{4}, "!= > >= | - | -"),
             Case(Joker{5}, 2, "== ! | - | 3"),
         }) {
        // Names the pair in a failure, since all rows are checked by the same line.
        SCOPED_TRACE(pair.left.ToString() + " and " + pair.right.ToString());
        EXPECT_EQ(Outcomes(pair.left, pair.right), pair.expected);
    }
}

TEST(ExposeOperatorsTest, APlainValueMayStandOnEitherSide) {
    const Expose two = Expose::FromObject(2);
    EXPECT_EQ(Outcomes(two, 10), "!= < <= | 12 | -8");
    // The operands keep their places when the plain value stands on the left: 10 - 2 is 8, not -8.
    EXPECT_EQ(Outcomes(10, two), "!= > >= | 12 | 8");
    EXPECT_EQ(Outcomes(2.0, two), "== <= >= | 4 | 0");
    EXPECT_EQ((two + 3).Type(), &TypeOf<Decimal>());
    // It is the wrapper's type that is asked, wherever it stands.
    EXPECT_TRUE(9 == Expose::FromObject(Joker()));

    EXPECT_TRUE(Expose() == nullptr && Expose() == Expose::FromObject(nullptr) && two != Expose());
    // The operators refuse an empty wrapper, whereas Compare accepts it and puts it before 1.
    EXPECT_FAILURE(two < Expose(), "NullReference");
    EXPECT_FAILURE(Expose() + 1, "NullReference");
    EXPECT_EQ(Expose::Compare(Expose(), 1), -1);
}

TEST(ExposeOperatorsTest, OnlyNumbersConvert) {
    EXPECT_FALSE(Expose::IsNumber(true) || Expose::IsNumber("1") || Expose::IsNumber(Expose()));
    EXPECT_EQ(Expose::ToDecimal(0.5F).ToString(), "0.5");
    // A whole number converts whatever its type, but 2.5 is refused rather than rounded. One
    // shifted by 31 is 2147483648, one more than an int holds.
    EXPECT_EQ(Expose::ToInt(Expose::FromObject(-3.0)), -3);
    EXPECT_FAILURE(Expose::ToInt(2.5), "Format");
    EXPECT_FAILURE(Expose::ToInt(std::int64_t{1} << 31), "Overflow");
    EXPECT_FAILURE(Expose::ToInt("7"), "InvalidCast: 7 (std.string) can not cast to int.");
    EXPECT_FAILURE(Expose::ToDecimal(nullptr), "null (Engine.Value) can not cast to QuenvarFramework.Decimal.");
}

TEST(ExposeOperatorsTest, EqualValuesOfATypeShareTheirHash) {
    const auto hash = [](const auto& value) { return Expose::FromObject(value).GetHashCode(); };
    // The two print differently but are equal, so their hashes have to agree.
    EXPECT_EQ(hash(Decimal::Parse("1.50")), hash(Decimal::Parse("1.5")));
    EXPECT_EQ(hash(BigNumber(7)), hash(BigNumber("7")));
    EXPECT_NE(hash("a"), hash("b"));
    EXPECT_EQ(hash(nullptr), 0U);
}

TEST(DecimalTest, RoundsOnceToWhatFitsAndRefusesTheRest) {
    // At most 28 decimals are kept, and a tie goes to the even digit, so endings of 15 and 25 both
    // become 2. The ending 149 becomes 1, where rounding digit by digit would pass through 15 and
    // give 2. A leading 9 with 28 decimals exceeds the largest value's digits, so one decimal
    // fewer is kept.
    const std::string zeros(27, '0');
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::string>>{
             {" +01.50 ", "1.50"},
             {"-.5", "-0.5"},
             {"7.", "7"},
             {Largest + ".4", Largest},
             {"0." + zeros + "15", "0." + zeros + "2"},
             {"0." + zeros + "25", "0." + zeros + "2"},
             {"0." + zeros + "149", "0." + zeros + "1"},
             {"9." + zeros + "6", "9." + zeros.substr(1) + "1"},
         })
        EXPECT_EQ(Decimal::Parse(text).ToString(), expected);

    for (const char* text : {"", ".", "-", "1e5", "1.2.3", ".-5", "1 .", "NaN"})
        EXPECT_FAILURE(Decimal::Parse(text), "Format");
    EXPECT_FAILURE(Decimal::Parse(Largest + ".5"), "Overflow");
    EXPECT_EQ((Decimal::Parse("1.50") - Decimal::Parse("2")).ToString(), "-0.50");
}

} // namespace
} // namespace QuenvarFramework
