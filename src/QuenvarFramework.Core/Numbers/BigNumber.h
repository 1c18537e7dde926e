#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "QuenvarFramework.Core/Numbers/BigInteger.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework {

/// An integer of any size that records store as decimal text and that shows in a short form: 12345 as "12,34K".
/// A text that is no number logs an error and counts as 0.
class BigNumber {
public:
    BigNumber() = default;
    BigNumber(int number) : bigValue_(number) {}
    BigNumber(unsigned number) : bigValue_(number) {}
    BigNumber(BigInteger number) : bigValue_(std::move(number)) {}
    BigNumber(std::string numberString);
    BigNumber(const char* numberString) : BigNumber(std::string(numberString ? numberString : "")) {}

    static void Describe(TypeBuilder<BigNumber>& type);

    /// What a compressed statistic stands for; see `BigNumberExtentions::ToCompressedInt`. Statistics come from other
    /// players, so the result is capped at the largest value that has a suffix.
    static BigInteger FromCompressedInt(int comressedInt, int presicionDigitsCount);
    int ConvertToCompressedInt(int presicionDigitsCount) const;

    const BigInteger& Value() const;
    void SetValue(BigInteger value) { bigValue_ = std::move(value); }

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    BigNumber operator+(const BigNumber& other) const { return Value() + other.Value(); }
    BigNumber operator-(const BigInteger& other) const { return Value() - other; }
    BigNumber operator*(const BigInteger& other) const { return Value() * other; }
    BigNumber operator/(const BigInteger& other) const { return Value() / other; }

    std::strong_ordering operator<=>(const BigNumber& other) const { return Value() <=> other.Value(); }
    bool operator==(const BigNumber& other) const { return Value() == other.Value(); }
    std::size_t GetHashCode() const { return Value().GetHashCode(); }

    /// The short form.
    std::string ToString() const;

private:
    std::string stringValue_;
    mutable std::optional<BigInteger> bigValue_;
};

} // namespace QuenvarFramework

template <>
struct std::hash<QuenvarFramework::BigNumber> {
    std::size_t operator()(const QuenvarFramework::BigNumber& number) const { return number.GetHashCode(); }
};
