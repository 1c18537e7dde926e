/*
 * Converts colours to and from hexadecimal text, clamping channels on the way out.
 */
#include "engine/base/Color.h"

#include "engine/base/Math.h"

#include <fmt/core.h>

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9))
        return std::nullopt;
    const std::size_t digits = text.size() == 4 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; 1 + i * digits < text.size(); ++i) {
        const char* first = text.data() + 1 + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "#12G" fails on its
        // third channel.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // A single digit is out of 15, so "#F80" gives 1, 8/15 and 0, just as "#FF8800" does.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0F : 255.0F);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToString() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

} // namespace Engine
