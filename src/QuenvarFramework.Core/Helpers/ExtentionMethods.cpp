/*
 * Holds the helpers that need no template: a float check, range mapping, path trimming, clipboard
 * access and big-integer arithmetic.
 */
#include "QuenvarFramework.Core/Helpers/ExtentionMethods.h"

#include "engine/base/Slot.h"
#include "engine/device/Device.h"

#include <cmath>

namespace QuenvarFramework::ExtentionMethods {

bool IsValid(float num) {
    return std::isfinite(num);
}

std::string RemoveExtention(std::string_view path) {
    // Searching for separators too protects a dot in a folder name: "a.b/file" stays whole, while
    // "a.b/file.txt" becomes "a.b/file".
    const std::size_t last = path.find_last_of("./\\");
    return std::string(last != std::string_view::npos && path[last] == '.' ? path.substr(0, last) : path);
}

float Remap(float value, float from1, float to1, float from2, float to2) {
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

float Remap(int value, float from1, float to1, float from2, float to2) {
    // The cast picks the float overload; an int would call this one again without end.
    return Remap(static_cast<float>(value), from1, to1, from2, to2);
}

void CopyToClipboard(const std::string& str) {
    Slot<Device>().SetClipboardText(str);
}

float DivideFloat(const BigInteger& a, const BigInteger& b, int precision) {
    // Scaling comes before the integer division: 1 / 3 with precision 100 gives 33, then 0.33.
    return b == 0 ? 0 : (a * precision / b).ToFloat() / static_cast<float>(precision);
}

BigInteger BigPow(float coefficient, const BigInteger& baseValue, int exponent, int precision) {
    const BigInteger scaled = BigInteger::FromFloat(static_cast<float>(precision) * coefficient);
    // For 1.5 squared with precision 100 this is 22500 / 10000, so the factor is 2.
    return baseValue * (BigInteger::Pow(scaled, exponent) / BigInteger::Pow(precision, exponent));
}

} // namespace QuenvarFramework::ExtentionMethods
