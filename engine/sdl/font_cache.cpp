/*
 * Opens fonts on demand for text drawing and decides which font draws each character. FaceFor
 * answers with a face number, remembered per weight, and Get turns a face number and size into an
 * open font. Get keeps the open fonts in a map paired with a recency list, and the two must change
 * together. Open deals with files that cannot be opened by putting another font in the same slot
 * or marking the face broken, so face numbers already handed out keep their meaning.
 */
#include "engine/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/sdl/utf8.h"

namespace eng::sdl {
namespace {

constexpr size_t kMostNamedInOneLine = 20;

// Gives U+3042 as 'あ' (U+3042). A control character such as U+000A leaves the quotes empty, so it
// cannot break up the log line.
std::string NameOf(char32_t codePoint) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    std::string name = "'";
    if (codePoint >= 0x20) AppendUtf8(name, codePoint);
    return name + "' (" + hex + ")";
}

} // namespace

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    // After TTF_Quit the library has already released every face.
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

// The limit is raised to at least 1, since with 0 Get would close the very font it is about to
// return. Two face slots must exist before SetChosenFaces assigns them by index.
FontCache::FontCache(FontSet fonts, size_t maxOpenFonts)
    : m_fonts(std::move(fonts)), m_maxOpen(std::max<size_t>(maxOpenFonts, 1)), m_faces(2) {
    SetChosenFaces();
}

FontCache::~FontCache() = default;

int FontCache::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

// Writes slots 0 and 1 only, so fallback faces from 2 on keep their numbers. Without a bold file,
// slot 1 holds the regular file marked as not heavy, which makes Open embolden it.
void FontCache::SetChosenFaces() {
    const FontFile regular = m_fonts.regular.value_or(FontFile{});
    m_faces[0] = Face{regular, false, false};
    m_faces[1] = m_fonts.bold ? Face{*m_fonts.bold, true, false} : Face{regular, false, false};
}

const FontFile* FontCache::FaceFile(int face) const {
    if (face < 0 || static_cast<size_t>(face) >= m_faces.size()) return nullptr;
    return &m_faces[static_cast<size_t>(face)].file;
}

TTF_Font* FontCache::Get(int face, int pixelSize, bool bold) {
    if (!HasFont() || face < 0 || static_cast<size_t>(face) >= m_faces.size()) return nullptr;
    // The key holds the clamped size, so requests for sizes 2 and 4 share one open font.
    const Key key{face, ClampPixelSize(pixelSize), bold};
    if (auto it = m_open.find(key); it != m_open.end()) {
        // splice moves the list node without invalidating iterators, so the one stored in the
        // entry stays good.
        m_recent.splice(m_recent.begin(), m_recent, it->second.recent);
        return it->second.font.get();
    }
    TTF_Font* font = Open(face, std::get<1>(key), bold);
    if (!font) return nullptr;
    m_recent.push_front(key);
    m_open.emplace(key, Entry{std::unique_ptr<TTF_Font, FontCloser>(font), m_recent.begin()});
    // The new key is at the front and the limit is at least 1, so the font being returned is never
    // closed here. The map entry goes first because its key is read from the list node.
    while (m_open.size() > m_maxOpen) {
        m_open.erase(m_recent.back());
        m_recent.pop_back();
    }
    return font;
}

// The retries end: the first puts a face that is not heavy in slot 1, and the second replaces the
// font set with one whose fromCommandLine is false.
TTF_Font* FontCache::Open(int face, int pixelSize, bool bold) {
    const Face& f = m_faces[static_cast<size_t>(face)];
    if (f.broken) return nullptr;
    TTF_Font* font = TTF_OpenFontIndex(f.file.path.c_str(), pixelSize, f.file.faceIndex);
    if (!font) {
        const std::string why = TTF_GetError();
        if (face == ChosenFace(true) && f.heavy) {
            LogWarning("bold font '" + f.file.path + "' cannot be opened (" + why + "); emboldening the regular one");
            m_faces[1] = m_faces[0];
            return Open(face, pixelSize, bold);
        }
        if (face <= 1 && m_fonts.fromCommandLine) {
            LogWarning("font '" + f.file.path + "' cannot be opened (" + why + "); using the system's Japanese font");
            m_fonts = FindJapaneseFonts();
            SetChosenFaces();
            // These answers were based on the glyphs of the font just replaced.
            for (auto& faces : m_faceOf) faces.clear();
            if (!m_fonts.regular) {
                m_broken = true;
                return nullptr;
            }
            return Open(face, pixelSize, bold);
        }
        if (face <= 1) {
            LogError("font '" + f.file.path + "' cannot be opened (" + why + "); texts will not be drawn");
            m_broken = true;
            return nullptr;
        }
        LogWarning("font '" + f.file.path + "' cannot be opened (" + why + "); the characters it was to draw show as boxes");
        // The face stays in the list, marked, so that later faces keep their numbers and this file
        // is not tried again.
        m_faces[static_cast<size_t>(face)].broken = true;
        ForgetFace(face);
        return nullptr;
    }
    if (bold && !f.heavy) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

// Answers are kept by weight but not by size, because the characters a font has do not depend on
// the size it is opened at.
int FontCache::FaceFor(char32_t codePoint, int pixelSize, bool bold) {
    auto& known = m_faceOf[bold ? 1 : 0];
    if (const auto it = known.find(codePoint); it != known.end()) return it->second;
    const int chosen = ChosenFace(bold);
    TTF_Font* font = Get(chosen, pixelSize, bold);
    if (!font) return chosen; // nothing is drawn at all
    const int face = TTF_GlyphIsProvided32(font, codePoint) ? chosen : FallbackFace(codePoint, bold);
    known.emplace(codePoint, face);
    return face;
}

int FontCache::FallbackFace(char32_t codePoint, bool bold) {
    const int chosen = ChosenFace(bold);
    const auto found = m_fallback.FontFor(codePoint, bold);
    if (!found) {
        // insert reports true only the first time, so a character missed in both weights is queued
        // for the log once.
        if (m_missing.insert(codePoint).second) m_unlogged.push_back(codePoint);
        return chosen;
    }
    for (size_t i = 0; i < m_faces.size(); ++i) {
        const Face& f = m_faces[i];
        if (f.file == found->file && (i > 1 || static_cast<int>(i) == chosen))
            return f.broken ? chosen : static_cast<int>(i);
    }
    m_faces.push_back(Face{found->file, found->heavy, false});
    LogInfo("characters the font lacks, first " + NameOf(codePoint) + ", are drawn with '" + found->file.path + "'");
    return static_cast<int>(m_faces.size() - 1);
}

// Points the remembered characters at the chosen font of their own weight, which spares them
// another fallback search.
void FontCache::ForgetFace(int face) {
    for (int weight = 0; weight < 2; ++weight)
        for (auto& [codePoint, known] : m_faceOf[weight])
            if (known == face) known = ChosenFace(weight == 1);
}

// With 23 characters waiting, 20 are named and the line ends in "and 3 more". m_missing is left as
// it is, which keeps them from being queued again.
void FontCache::LogMissingCharacters() {
    if (m_unlogged.empty()) return;
    std::string names;
    for (size_t i = 0; i < std::min(m_unlogged.size(), kMostNamedInOneLine); ++i)
        names += (i ? ", " : "") + NameOf(m_unlogged[i]);
    if (m_unlogged.size() > kMostNamedInOneLine)
        names += " and " + std::to_string(m_unlogged.size() - kMostNamedInOneLine) + " more";
    LogWarning("no installed font has the characters " + names + "; they show as boxes");
    m_unlogged.clear();
}

} // namespace eng::sdl
