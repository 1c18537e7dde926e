/*
 * Finds the root element of an SVG text, reads its size, and has SDL_image draw it at a requested
 * pixel size. Parse keeps the text from the root's attributes up to its end tag; Numbers looks
 * attributes up there, and Rasterize puts the same text into a new root.
 */
#include "engine/graphics/Svg.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/graphics/Surface.h"

#include <SDL_image.h>

#include <cmath>

namespace Engine {
namespace {

constexpr std::string_view RootStart = "<svg";
constexpr float LargestNumber = 1e6F;

// Steps over one quoted value after another, so a > inside quotes does not end the tag, and
// compares whole names: asking for width does not match stroke-width. An unquoted > ends the
// search.
std::string_view FindAttribute(std::string_view attributes, std::string_view name) {
    for (std::size_t open; (open = attributes.find_first_of("\"'>")) != std::string_view::npos;) {
        const std::size_t close = attributes.find(attributes[open], open + 1);
        if (attributes[open] == '>' || close == std::string_view::npos)
            break;
        if (Trim(attributes.substr(0, std::min(open, attributes.find('=')))) == name)
            return attributes.substr(open + 1, close - open - 1);
        attributes.remove_prefix(close + 1);
    }
    return {};
}

} // namespace

std::optional<Svg> Svg::Parse(std::string_view text) {
    const std::size_t start = text.find(RootStart);
    // The last end tag counts, so nested svg elements stay inside the content.
    const std::size_t end = text.rfind("</svg>");
    if (start == std::string_view::npos || end == std::string_view::npos || end < start)
        return std::nullopt;

    Svg svg;
    svg.content_ = text.substr(start + RootStart.size(), end - start - RootStart.size());
    const std::vector<float> width = svg.Numbers("width");
    const std::vector<float> height = svg.Numbers("height");
    const std::vector<float> box = svg.Numbers("viewBox");
    if (box.size() == 4)
        svg.viewBox_ = {box[0], box[1], box[2], box[3]};
    // Without exactly one number each for width and height, the view box gives the size.
    svg.size_ = width.size() == 1 && height.size() == 1 ? Vector2{width[0], height[0]} : svg.viewBox_.Size();
    if (svg.viewBox_.IsEmpty())
        svg.viewBox_ = Rect::FromCorners({}, svg.size_);
    if (svg.size_.x < 1 || svg.size_.y < 1)
        return std::nullopt;
    return svg;
}

std::vector<float> Svg::Numbers(std::string_view attribute) const {
    // "0,0 64px" becomes "0 0 64 " and yields 0, 0 and 64.
    const std::string value = ReplaceAll(ReplaceAll(FindAttribute(content_, attribute), ",", " "), "px", " ");
    std::vector<float> numbers;
    for (const std::string_view piece : Split(value, ' ')) {
        if (IsBlank(piece))
            continue;
        const std::optional<double> number = ParseDouble(piece);
        // The negated comparison refuses NaN too.
        if (!number || !(std::abs(*number) <= LargestNumber))
            return {};
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

std::optional<Bitmap> Svg::Rasterize(int width, int height) const {
    // The decoder keeps proportions, which would leave the last row or column half covered. So the root becomes a
    // group inside a new root of exactly the size wanted.
    const std::string text =
        Format(R"(<svg width="{0}" height="{1}" viewBox="{2} {3} {4} {5}" preserveAspectRatio="none"><g{6}</g></svg>)",
               width, height, viewBox_.x, viewBox_.y, viewBox_.width, viewBox_.height, content_);
    // The stream reads the text in place, so the string must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
    SDL_RWclose(stream);
    return Detail::TakeSurface(surface);
}

} // namespace Engine
