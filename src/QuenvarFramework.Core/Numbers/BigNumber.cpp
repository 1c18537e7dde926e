/*
 * Keeps a number in two forms, decimal text for storage and a parsed integer for arithmetic, and
 * converts between them on demand. The integer is the one that counts once it is set; the text is
 * brought up to date just before writing and parsed again after reading.
 */
#include "QuenvarFramework.Core/Numbers/BigNumber.h"

#include "QuenvarFramework.Core/Numbers/BigNumberExtentions.h"
#include "engine/base/Log.h"
#include "engine/reflection/RuntimeMembers.h"

namespace QuenvarFramework {

BigNumber::BigNumber(std::string numberString) : stringValue_(std::move(numberString)) {
    // Parses at once, so that bad text is logged at construction and not at first use.
    Value();
}

void BigNumber::Describe(TypeBuilder<BigNumber>& type) {
    type.PrivateField("stringValue", &BigNumber::stringValue_)
        .BeforeWrite<&BigNumber::OnBeforeSerialize>()
        .AfterRead<&BigNumber::OnAfterDeserialize>()
        .Constructor<int>()
        .Constructor<std::string>()
        .Method("ToString", &BigNumber::ToString)
        .Method("Equals", &BigNumber::operator==)
        .Method("GetHashCode", &BigNumber::GetHashCode);

    using Operand = const BigNumber&;
    type.Declare(RuntimeMembers{
        RuntimeMember::Method(
            "op_Addition", +[](Operand a, Operand b) { return a + b; }),
        RuntimeMember::Method(
            "op_GreaterThan", +[](Operand a, Operand b) { return a > b; }),
        RuntimeMember::Method(
            "op_LessThan", +[](Operand a, Operand b) { return a < b; }),
    });
}

BigInteger BigNumber::FromCompressedInt(int comressedInt, int presicionDigitsCount) {
    // No 32-bit integer has an exponent in front of ten digits.
    if (presicionDigitsCount >= 10)
        return comressedInt;
    // At most nine digits get here, so the unit, up to 1000000000, fits an int. A negative count
    // throws in `Pow`.
    const int unit = BigInteger::Pow(10, presicionDigitsCount).ToInt();
    if (comressedInt < unit)
        return comressedInt;
    static const BigInteger largest = BigInteger::Pow(10, BigNumberExtentions::MaxDigits) - 1;
    // Limits the size of the power before it is computed. With 3 digits, 2123 splits into exponent
    // 2 and digits 123, giving 12300.
    const int exponent = std::min(comressedInt / unit, BigNumberExtentions::MaxDigits);
    return std::min(largest, comressedInt % unit * BigInteger::Pow(10, exponent));
}

int BigNumber::ConvertToCompressedInt(int presicionDigitsCount) const {
    return BigNumberExtentions::ToCompressedInt(Value(), presicionDigitsCount);
}

// Parses on first use and caches the result, even from a const object. Empty text is 0 without an
// error; unreadable text is logged once, as the 0 that replaces it is cached too.
const BigInteger& BigNumber::Value() const {
    if (!bigValue_)
        bigValue_ = stringValue_.empty() ? BigInteger() : BigInteger::Parse(stringValue_);
    if (!bigValue_) {
        Log::Error("Cannot parse big int " + stringValue_);
        bigValue_.emplace();
    }
    return *bigValue_;
}

void BigNumber::OnBeforeSerialize() {
    // With no parsed value the text is still the only source and must stay as it is.
    if (bigValue_)
        stringValue_ = bigValue_->ToString();
}

void BigNumber::OnAfterDeserialize() {
    // Overwrites any earlier value, which would otherwise hide the text just read.
    bigValue_ = BigInteger::Parse(stringValue_).value_or(0);
}

std::string BigNumber::ToString() const {
    return BigNumberExtentions::ToPrettyString(Value());
}

} // namespace QuenvarFramework
