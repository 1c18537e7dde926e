#include "engine/net/Url.h"

#include "engine/base/Text.h"

#include <algorithm>

namespace Engine {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view Plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (Plain.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', Hex[byte / 16], Hex[byte % 16]};
    }
    return encoded;
}

bool IsWebAddress(std::string_view url) {
    const std::string start = ToLowerAscii(url.substr(0, 8));
    return (start.starts_with("http://") || start.starts_with("https://")) &&
           std::ranges::none_of(url, [](unsigned char byte) { return byte < ' '; });
}

} // namespace Engine
