/*
 * Picks the regular and bold font files for the app's text, either by asking fontconfig or from a
 * path given by the user. FindJapaneseFonts runs MatchFont once per weight and keeps the bold
 * result only when it really is another face of the same family. The results are plain copies, so
 * nothing of fontconfig is held afterwards.
 */
#include "engine/sdl/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "engine/core/log.h"

namespace eng::sdl {
namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct Match {
    FontFile file;
    std::string family;
    bool japanese = false;
};

// fontconfig returns its nearest font even when the family asked for is not installed, so a result
// does not mean the family was found. That is why the family name is returned too, for the caller
// to compare.
std::optional<Match> MatchFont(FcConfig* config, int weight) {
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kJapaneseFontFamily));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddBool(pattern.get(), FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // The matched pattern belongs to the caller. The strings read from it below are copied into
    // Match before it is destroyed on return.
    PatternPtr found(FcFontMatch(config, pattern.get(), &result));
    if (!found || result != FcResultMatch) return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    Match match;
    match.file.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(found.get(), FC_INDEX, 0, &index) == FcResultMatch) match.file.faceIndex = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch && family)
        match.family = reinterpret_cast<const char*>(family);
    FcLangSet* langs = nullptr;
    // Only an exact match for "ja" counts as Japanese support; this affects the wording of the
    // warning, not the choice of font.
    if (FcPatternGetLangSet(found.get(), FC_LANG, 0, &langs) == FcResultMatch && langs)
        match.japanese = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual;
    return match;
}

} // namespace

FontSet FindJapaneseFonts() {
    FontSet set;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        LogError("fontconfig could not start; texts will not be drawn");
        return set;
    }
    const auto regular = MatchFont(config, FC_WEIGHT_REGULAR);
    if (!regular) {
        LogError(std::string("no font found for '") + kJapaneseFontFamily + "'; texts will not be drawn");
    } else {
        if (regular->family != kJapaneseFontFamily)
            LogWarning(std::string("font '") + kJapaneseFontFamily + "' not installed; using '" + regular->family + "' (" +
                       regular->file.path + ")" + (regular->japanese ? "" : ", which lacks Japanese glyphs (other fonts draw them)"));
        set.regular = regular->file;
        const auto bold = MatchFont(config, FC_WEIGHT_BOLD);
        // If the family has no bold face, the match may be the regular face again, and bold then
        // stays empty. In a collection both weights can share a path, so a differing index is
        // enough to accept it.
        if (bold && bold->family == regular->family &&
            (bold->file.path != regular->file.path || bold->file.faceIndex != regular->file.faceIndex))
            set.bold = bold->file;
    }
    FcConfigDestroy(config);
    return set;
}

// The file is not checked here; a bad path shows up when FontCache first opens it, and the flag
// then lets it switch to the system's font. Bold stays empty, so bold text is emboldened.
FontSet FontSetFromFile(const std::string& path) {
    FontSet set;
    set.regular = FontFile{path, 0};
    set.fromCommandLine = true;
    return set;
}

} // namespace eng::sdl
