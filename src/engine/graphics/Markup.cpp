/*
 * Turns marked-up text into a flat list of styled characters in one pass from left to right. At
 * each place `Parse` asks `TagAt` for a tag and hands it to `OpenTags`, which changes the current
 * style. What is refused as a tag is decoded one character at a time and stamped with the style of
 * that moment. `OpenTags` also writes link targets straight into the markup's own list.
 */
#include "engine/graphics/Markup.h"

#include "engine/base/Text.h"

#include <utf8.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr double MinScale = 0.1;
constexpr double MaxScale = 10;

/// Decodes the character at the start of `rest` and steps over it.
char32_t TakeCharacter(std::string_view& rest) {
    // Four bytes hold the longest UTF-8 sequence. Checking more would scan the remaining text
    // again for each character.
    const std::string_view head = rest.substr(0, 4);
    // An error further on in `head` does not matter here, such as a following character that the
    // cut at four bytes has split.
    if (utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        // Steps over one byte only, so that decoding can resume at the next valid one. Two stray
        // bytes give two replacement characters.
        rest.remove_prefix(1);
        return U'\uFFFD';
    }
    auto next = head.begin();
    const char32_t code = utf8::unchecked::next(next);
    rest.remove_prefix(static_cast<std::size_t>(next - head.begin()));
    return code;
}

/// What stands between the angle brackets at the start of `rest`; empty if there are none.
std::string_view TagAt(std::string_view rest) {
    // Stops at a second `<` too: in `<<b>` the first bracket is text, and the next round finds the
    // tag `b`.
    const std::size_t end = rest.starts_with('<') ? rest.find_first_of("<>", 1) : std::string_view::npos;
    return end != std::string_view::npos && rest[end] == '>' ? rest.substr(1, end - 1) : std::string_view();
}

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseScale(std::string_view value, float baseSize) {
    const bool isPercent = value.ends_with('%');
    const std::optional<double> number = ParseDouble(value.substr(0, value.size() - isPercent));
    // Written as a negation so that it also refuses a NaN.
    if (!number || !(*number > 0))
        return std::nullopt;
    // With a base size of 32, `48` gives 1.5 and `80%` gives 0.8, while `5000%` is held at 10.
    return static_cast<float>(std::clamp(*number / (isPercent ? 100 : baseSize), MinScale, MaxScale));
}

/// The tags that are open. Each kind nests on its own, so kinds may overlap.
class OpenTags {
public:
    OpenTags(std::vector<std::string>& links, float baseSize) : links_(links), baseSize_(baseSize) {}

    /// False for what is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/'))
            return Close(tag.substr(1));
        // Splits at the first equals sign, so a link's value may contain others.
        const std::size_t equals = tag.find('=');
        return equals == std::string_view::npos ? Open(tag)
                                                : Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
    }

    // The innermost open colour and size win, since the last one pushed is at the back.
    Markup::Character Style(char32_t code, std::size_t offset) const {
        return {.code = code,
                .offset = offset,
                .bold = bold_ > 0,
                .underlined = underlined_ > 0,
                .scale = scales_.empty() ? 1 : scales_.back(),
                .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                .link = link_};
    }

private:
    bool Open(std::string_view name) {
        if (name == "b")
            ++bold_;
        else if (name == "u")
            ++underlined_;
        else
            return false;
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color")
            return Push(colors_, Color::Parse(value));
        if (name == "size")
            return Push(scales_, ParseScale(value, baseSize_));
        if (name != "link")
            return false;
        // Links do not nest: a new one replaces the current one, and an end tag leaves none. Taken
        // before the insertion, the size is the index of the new entry.
        link_ = static_cast<int>(links_.size());
        links_.emplace_back(value);
        return true;
    }

    bool Close(std::string_view name) {
        // Stops at zero, or a stray end tag would cancel the next opening one.
        if (name == "b")
            bold_ = std::max(bold_ - 1, 0);
        else if (name == "u")
            underlined_ = std::max(underlined_ - 1, 0);
        else if (name == "color")
            Pop(colors_);
        else if (name == "size")
            Pop(scales_);
        else if (name == "link")
            link_ = -1;
        else
            return false;
        return true;
    }

    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that could not be parsed pushes nothing and returns false, which makes `Parse`
        // show the whole tag as text.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    std::vector<std::string>& links_;
    float baseSize_;
    int bold_ = 0;
    int underlined_ = 0;
    int link_ = -1;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

} // namespace

void Markup::Parse(std::string_view text, bool readTags, float baseSize) {
    characters.clear();
    links.clear();
    OpenTags open(links, baseSize);
    for (std::string_view rest = text; !rest.empty();) {
        // Must be taken before `TakeCharacter` shortens `rest`.
        const std::size_t offset = text.size() - rest.size();
        const std::string_view tag = readTags ? TagAt(rest) : std::string_view();
        if (tag == "br")
            characters.push_back(open.Style(U'\n', offset));
        // The two extra bytes are the brackets. In `<b>A`, three bytes go, and `A` is stored as
        // bold with offset 3. An empty tag, as for `<>` or when tags are not read, is refused by
        // `Apply` and falls through to the text.
        if (tag == "br" || open.Apply(tag))
            rest.remove_prefix(tag.size() + 2);
        else
            characters.push_back(open.Style(TakeCharacter(rest), offset));
    }
}

} // namespace Engine
