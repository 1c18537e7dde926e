/*
 * Escapes and unescapes single values of an address byte by byte, and tests whether an address is
 * fit for the web. The functions share no state, and malformed input is passed through or answered
 * with false.
 */
#include "engine/net/Url.h"

#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>

namespace Engine {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // Made unsigned so that bytes from 128 up give valid indexes: 0xE9 is 14 * 16 + 9 and
        // becomes %E9.
        const auto byte = static_cast<unsigned char>(character);
        if (Plain.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', Hex[byte / 16], Hex[byte % 16]};
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both digits must be there and be used up. "%4G" stops after one digit and "%4" is too
        // short, so each stays as it is.
        const bool escaped =
            text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
        result += escaped ? static_cast<char>(byte) : text[i];
        i += escaped ? 2 : 0;
    }
    return result;
}

bool IsWebAddress(std::string_view url) {
    const std::string start = ToLowerAscii(url.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace Engine
