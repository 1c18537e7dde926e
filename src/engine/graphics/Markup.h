#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace Engine {

/// A text taken apart into characters, each with the look that the tags around it give it.
///
/// The tags are `<b>`, `<u>`, `<color=#RRGGBB>`, `<size=48>` or `<size=80%>`, `<link="id">`, their end tags, and
/// `<br>`. An open tag lasts to the end of the text, and an end tag without one does nothing. Anything else between
/// angle brackets is ordinary text. Bytes that are not UTF-8 become U+FFFD.
struct Markup {
    struct Character {
        char32_t code = 0;
        std::size_t offset = 0; ///< Of its first byte in the text.
        bool bold = false;
        bool underlined = false;
        float scale = 1; ///< Of the base size.
        std::optional<Color> color;
        int link = -1; ///< An index into `links`.
    };

    std::vector<Character> characters;
    std::vector<std::string> links;

    /// Replaces the content. Without `readTags`, every character stands for itself.
    void Parse(std::string_view text, bool readTags, float baseSize);
};

} // namespace Engine
