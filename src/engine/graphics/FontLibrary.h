#pragma once

#include "engine/graphics/FontFace.h"

#include <memory>

namespace Engine {

class Font;

/// A slot that finds the system's fonts and keeps them open for as long as the engine runs.
class FontLibrary {
public:
    struct Glyph {
        const FontFace* face = nullptr;
        std::uint32_t index = 0;
        float advance = 0; ///< In ems.
    };

    FontLibrary();
    ~FontLibrary();

    /// The glyph from the best installed face that has the character, else the font's empty box. A null font is the
    /// default one. Throws an error of the kind `NotFound` if the system has no font at all.
    Glyph Find(const Font* font, bool bold, char32_t character);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Engine
