#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` as one value of an address: letters, digits and "-._~" stay, every other byte becomes %XX in upper case.
std::string UrlEncode(std::string_view text);

/// Turns each %XX back into its byte.
std::string UrlDecode(std::string_view text);

/// Whether `url` begins with "http://" or "https://", in either case, and holds no control character.
bool IsWebAddress(std::string_view url);

} // namespace Engine
