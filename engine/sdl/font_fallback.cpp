/*
 * Finds an installed font for a character by walking a list that fontconfig sorts for Japanese
 * text. FontFor gets the list for the weight from Sorted, which builds it on first use and keeps
 * it, then returns the first entry that passes the outline and character tests and names a file.
 * Both weights share one configuration and one failure flag.
 */
#include "engine/sdl/font_fallback.h"

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"

namespace eng::sdl {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};

// A font that does not state the property counts as not outline and is passed over.
bool IsOutline(FcPattern* font) {
    FcBool outline = FcFalse;
    return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline;
}

// The character set still belongs to the pattern, so it is not destroyed here.
bool HasChar(FcPattern* font, char32_t codePoint) {
    FcCharSet* chars = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
           FcCharSetHasChar(chars, static_cast<FcChar32>(codePoint));
}

// Copies the path, so the result does not depend on the pattern's lifetime. A missing index means
// face 0 and a missing weight means regular. Medium (100) is not heavy, while demibold (180) and
// bold (200) are.
std::optional<FallbackFont> FileOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    FallbackFont found;
    found.file.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch) found.file.faceIndex = index;
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch) found.heavy = weight >= FC_WEIGHT_DEMIBOLD;
    return found;
}

} // namespace

void FontFallback::ConfigCloser::operator()(FcConfig* config) const { FcConfigDestroy(config); }
void FontFallback::FontSetCloser::operator()(FcFontSet* set) const { FcFontSetDestroy(set); }

FontFallback::FontFallback() = default;
FontFallback::~FontFallback() = default;

// After a failure that sets m_failed, a weight without a list gets null at once, so the costly
// start is not repeated and the error is logged once. A list already built is still returned.
FcFontSet* FontFallback::Sorted(bool bold) {
    auto& sorted = m_sorted[bold ? 1 : 0];
    if (sorted || m_failed) return sorted.get();
    if (!m_config) {
        m_config.reset(FcInitLoadConfigAndFonts());
        if (!m_config) {
            LogError("fontconfig could not start; characters the font lacks cannot be drawn");
            m_failed = true;
            return nullptr;
        }
    }
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    if (!pattern) return nullptr;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kJapaneseFontFamily));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before the sort: they apply the configuration's rules and fill
    // in the properties the pattern leaves open.
    FcConfigSubstitute(m_config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Trimmed: a font that adds no character to those before it can never be the first
    // to have one.
    sorted.reset(FcFontSort(m_config.get(), pattern.get(), FcTrue, nullptr, &result));
    if (!sorted) {
        LogError("fontconfig lists no fonts; characters the font lacks cannot be drawn");
        m_failed = true;
    }
    return sorted.get();
}

// An entry that has the character but no file name does not end the search; the loop goes on to
// the next font.
std::optional<FallbackFont> FontFallback::FontFor(char32_t codePoint, bool bold) {
    FcFontSet* sorted = Sorted(bold);
    if (!sorted) return std::nullopt;
    for (int i = 0; i < sorted->nfont; ++i) {
        FcPattern* font = sorted->fonts[i];
        if (IsOutline(font) && HasChar(font, codePoint))
            if (auto found = FileOf(font)) return found;
    }
    return std::nullopt;
}

} // namespace eng::sdl
