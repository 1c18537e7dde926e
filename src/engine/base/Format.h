#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

/// One argument of `Format`: a text, a number, a flag ("True" or "False") or anything with a `ToString()`.
class FormatArgument {
public:
    FormatArgument(std::string text) : text_(std::move(text)) {}
    FormatArgument(std::string_view text) : text_(text) {}
    FormatArgument(const char* text) : text_(text) {}
    FormatArgument(float number);
    FormatArgument(double number);

    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>) {
            text_ = value ? "True" : "False";
        } else {
            text_ = std::to_string(value);
            isNumber_ = true;
        }
    }

    template <class T>
    requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : text_(value.ToString()) {}

    /// The argument under a number format; what is no number ignores the format.
    std::string Text(std::string_view format = {}) const;

private:
    std::string text_; ///< For a number, its shortest exact decimal form.
    bool isNumber_ = false;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the placeholders `{index[,width][:format]}` of `pattern`; "{{" and "}}" stand for braces.
///
/// A positive width pads on the left, a negative one on the right. Number formats are `D` (least digits), `X`
/// (hexadecimal), `F` (decimals), `N` (decimals and thousands) and `P` (percent), each with an optional count, or a
/// picture such as "00", "0.##" or "#,0". Halves round away from zero. The result is the same in every locale.
/// A malformed pattern or an index without an argument throws an error of the kind `Format`.
///
///     Format("{0:00}:{1:00}", 5, 7) == "05:07"
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
    return FormatList(pattern, {arguments.begin(), arguments.size()});
}

} // namespace Engine
