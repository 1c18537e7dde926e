/*
 * Builds one table row for each basic type, with functions that copy, print, hash and compare a
 * value by its untyped address. The numeric rows also carry their range and convert by way of long
 * double, which lets WidensTo compare two rows and a caller turn one number type into another.
 * Callers find a row through Of and must pass it an address of exactly that type.
 */
#include "QuenvarFramework.Utils/Reflection/Scalar.h"

#include "QuenvarFramework.Utils/Reflection/Decimal.h"
#include "engine/base/Format.h"
#include "engine/reflection/TypeBuilder.h"

#include <charconv>
#include <cmath>

namespace QuenvarFramework::Detail {
namespace {

template <class T>
const T& At(const void* value) {
    return *static_cast<const T*>(value);
}

template <class T>
std::string TextOf(const void* address) {
    const T& value = At<T>(address);
    if constexpr (std::is_floating_point_v<T>) {
        // An exponent keeps a tiny or huge float from becoming a decimal, which would round it away or overflow.
        if (const T size = std::abs(value); std::isfinite(size) && size != 0 && (size < T(1e-5) || size >= T(1e15))) {
            char buffer[32];
            return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
        }
    }
    if constexpr (std::is_same_v<T, char>)
        return {value};
    else
        return FormatArgument(value).Text();
}

template <class T>
std::size_t HashOf(const void* value) {
    if constexpr (std::is_same_v<T, Decimal>)
        return At<T>(value).GetHashCode();
    else
        return std::hash<T>()(At<T>(value));
}

/// Not-a-number equals itself and comes before everything else.
template <class T>
int Compare(const void* left, const void* right) {
    const T& a = At<T>(left);
    const T& b = At<T>(right);
    if constexpr (std::is_floating_point_v<T>) {
        // Without this, not-a-number would compare equal to each number, and sorting would have no
        // consistent order.
        if (std::isnan(a) || std::isnan(b))
            return std::isnan(b) - std::isnan(a);
    }
    // 2 against 5 gives 0 - 1 = -1.
    return (b < a) - (a < b);
}

template <class T>
Scalar Row(Scalar::Kind kind) {
    return {.type = &TypeOf<T>(),
            .kind = kind,
            .copy = [](const void* value) { return Value::Of(At<T>(value)); },
            .text = &TextOf<T>,
            .hash = &HashOf<T>,
            .compare = &Compare<T>};
}

template <class T>
Scalar Number() {
    Scalar row = Row<T>(std::is_integral_v<T> ? Scalar::Kind::Integer : Scalar::Kind::Floating);
    // Uses lowest and not min, which for a float is the smallest positive normal number.
    row.lowest = std::numeric_limits<T>::lowest();
    row.highest = std::numeric_limits<T>::max();
    row.read = [](const void* value) { return static_cast<long double>(At<T>(value)); };
    row.make = [](long double number) { return Value::Of(static_cast<T>(number)); };
    return row;
}

} // namespace

std::span<const Scalar> Scalar::All() {
    // Built once, on the first call, and never moved, so the pointers that Of returns stay valid.
    static const Scalar rows[] = {
        Number<signed char>(),
        Number<unsigned char>(),
        Number<short>(),
        Number<unsigned short>(),
        Number<int>(),
        Number<unsigned>(),
        Number<long>(),
        Number<unsigned long>(),
        Number<long long>(),
        Number<unsigned long long>(),
        Number<float>(),
        Number<double>(),
        Row<Decimal>(Kind::Decimal),
        Row<bool>(Kind::Other),
        Row<char>(Kind::Other),
        Row<std::string>(Kind::Other),
    };
    return rows;
}

const Scalar* Scalar::Of(const Type& type) {
    for (const Scalar& row : All()) {
        if (*row.type == type)
            return &row;
    }
    return nullptr;
}

bool Scalar::WidensTo(const Scalar& other) const {
    // Only ranges count: unsigned char fits short, but signed char does not fit unsigned char.
    // Precision does not count, so the int 16777217 may become the float 16777216. Rows without
    // `read`, such as Decimal, bool and char, never widen.
    return read && other.read && other.lowest <= lowest && highest <= other.highest;
}

} // namespace QuenvarFramework::Detail
