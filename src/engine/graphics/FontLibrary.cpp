/*
 * Picks, for a font family, a weight and a character, the face and glyph to draw it with. `Find`
 * gets the sorted list of suitable fonts from `RankingOf`, looks into the glyph cache kept beside
 * that list, and on a miss lets `BestFace` walk the list and `Open` the files through FreeType.
 * Lists, glyphs and faces are made on first use and then kept in `State`. Faces are keyed by file
 * and index, so rankings share them.
 */
#include "engine/graphics/FontLibrary.h"

#include "engine/base/Error.h"
#include "engine/graphics/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <map>
#include <unordered_map>

namespace Engine {
namespace {

// Game text is heavier than book text: it is small, and stands on busy, coloured ground.
constexpr int NormalWeight = FC_WEIGHT_SEMIBOLD;
constexpr int BoldWeight = FC_WEIGHT_BLACK;

template <auto Function>
struct Calls {
    void operator()(auto* value) const { Function(value); }
};

/// The installed faces in the order in which they suit one family and weight.
struct Ranking {
    std::unique_ptr<FcFontSet, Calls<FcFontSetDestroy>> fonts;
    std::unordered_map<char32_t, FontLibrary::Glyph> glyphs;
};

bool Covers(const FcPattern* font, char32_t character) {
    FcCharSet* characters = nullptr;
    // The set still belongs to the pattern, so it is not released here.
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

struct FontLibrary::State {
    std::unique_ptr<FcConfig, Calls<FcConfigDestroy>> config{FcInitLoadConfigAndFonts()};
    // Stands before `faces`, and so is destroyed after them: the library must outlive the faces
    // that were opened from it.
    std::unique_ptr<FT_LibraryRec_, Calls<FT_Done_FreeType>> freeType;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
    std::array<std::map<std::string, Ranking, std::less<>>, 2> rankings; ///< Normal and bold, by family.

    Ranking& RankingOf(std::string_view family, bool bold) {
        if (const auto found = rankings[bold].find(family); found != rankings[bold].end())
            return found->second;

        // fontconfig needs a string that ends in a null, which a view does not promise.
        const std::string name(family);
        const std::unique_ptr<FcPattern, Calls<FcPatternDestroy>> wanted(FcPatternCreate());
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? BoldWeight : NormalWeight);
        // `FcFontSort` needs both substitutions first: the user's rules, then defaults for
        // whatever is still unset.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        Ranking& ranking = rankings[bold][name];
        // Trimming drops fonts that add no characters to those ranked before them, which keeps the
        // walk in `BestFace` short.
        ranking.fonts.reset(FcFontSort(config.get(), wanted.get(), /*trim*/ FcTrue, nullptr, &result));
        return ranking;
    }

    /// Null for a file that cannot be read or holds no outlines.
    const FontFace* Open(const FcPattern* font) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        FcPatternGetInteger(font, FC_INDEX, 0, &index);

        // The entry stays even if opening fails. Its null value then answers later calls without
        // touching the file again.
        const auto [entry, isNew] = faces.try_emplace({reinterpret_cast<const char*>(file), index});
        FT_Face face = nullptr;
        if (isNew && FT_New_Face(freeType.get(), entry->first.first.c_str(), index, &face) == 0) {
            // The new entry is already counted, so the numbers start at 1, and they never repeat
            // because nothing is erased.
            entry->second = std::make_unique<FontFace>(face, static_cast<std::uint32_t>(faces.size()));
            if (!FT_IS_SCALABLE(face))
                entry->second.reset();
        }
        return entry->second.get();
    }

    const FontFace* BestFace(const Ranking& ranking, char32_t character) {
        for (int i = 0; ranking.fonts && i < ranking.fonts->nfont; ++i) {
            const FcPattern* font = ranking.fonts->fonts[i];
            if (const FontFace* face = Covers(font, character) ? Open(font) : nullptr)
                return face;
        }
        // With no face for the character, settles for the best one that has a space. Failing that
        // too, the second call ends the recursion with null.
        return character == U' ' ? nullptr : BestFace(ranking, U' ');
    }
};

FontLibrary::FontLibrary() : state_(std::make_unique<State>()) {
    FT_Library library = nullptr;
    if (!state_->config || FT_Init_FreeType(&library) != 0)
        throw Error("Cannot read the system's fonts");
    state_->freeType.reset(library);
}

FontLibrary::~FontLibrary() = default;

FontLibrary::Glyph FontLibrary::Find(const Font* font, bool bold, char32_t character) {
    Ranking& ranking = state_->RankingOf(font ? std::string_view(font->family) : Font::DefaultFamily, bold);
    Glyph& glyph = ranking.glyphs[character];
    // A null face marks an entry just made, or one left by a call that threw, so such a character
    // is searched for again.
    if (!glyph.face) {
        const FontFace* face = state_->BestFace(ranking, character);
        if (!face)
            throw Error(ErrorKind::NotFound, "No font is installed");
        const std::uint32_t index = face->GlyphOf(character);
        glyph = {face, index, face->Advance(index)};
    }
    return glyph;
}

} // namespace Engine
