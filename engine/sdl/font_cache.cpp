/*
 * Opens SDL_ttf faces on demand and keeps them by clamped pixel size and boldness. Get searches
 * the open faces and calls Open only on a miss; Open works through its fallbacks and remembers
 * each failure, so a bad file is not tried again. The cache owns the faces it returns, and a later
 * Get may close one to stay within the limit.
 */
#include "engine/sdl/font_cache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"

namespace eng::sdl {

void FontCache::FontCloser::operator()(TTF_Font* font) const {
    // After TTF_Quit the library has already released every face.
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

// At least one face must be allowed, or Get would close the face it is about to return.
FontCache::FontCache(FontSet fonts, size_t maxOpenFaces)
    : m_fonts(std::move(fonts)), m_maxOpen(std::max<size_t>(maxOpenFaces, 1)) {}

FontCache::~FontCache() = default;

int FontCache::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    if (!m_fonts.regular || m_broken) return nullptr;
    const Key key{ClampPixelSize(pixelSize), bold};
    if (auto it = m_open.find(key); it != m_open.end()) {
        // Splicing moves the list node without invalidating the iterator stored in the entry.
        m_recent.splice(m_recent.begin(), m_recent, it->second.recent);
        return it->second.font.get();
    }
    TTF_Font* font = Open(key.first, bold);
    if (!font) return nullptr;
    m_recent.push_front(key);
    m_open.emplace(key, Entry{std::unique_ptr<TTF_Font, FontCloser>(font), m_recent.begin()});
    while (m_open.size() > m_maxOpen) {
        m_open.erase(m_recent.back());
        m_recent.pop_back();
    }
    return font;
}

// Each retry first changes the state that led to it, by setting m_boldBroken or by replacing
// m_fonts with a set not from the command line, so the recursion ends.
TTF_Font* FontCache::Open(int pixelSize, bool bold) {
    const bool ownBoldFace = bold && m_fonts.bold && !m_boldBroken;
    const FontFile& file = ownBoldFace ? *m_fonts.bold : *m_fonts.regular;
    TTF_Font* font = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.faceIndex);
    if (!font && ownBoldFace) {
        LogWarning("bold font '" + file.path + "' cannot be opened (" + TTF_GetError() + "); emboldening the regular one");
        m_boldBroken = true;
        return Open(pixelSize, bold);
    }
    if (!font && m_fonts.fromCommandLine) {
        LogWarning("font '" + file.path + "' cannot be opened (" + TTF_GetError() + "); using the system's Japanese font");
        m_fonts = FindJapaneseFonts();
        if (!m_fonts.regular) {
            m_broken = true;
            return nullptr;
        }
        return Open(pixelSize, bold);
    }
    if (!font) {
        LogError("font '" + file.path + "' cannot be opened (" + TTF_GetError() + "); texts will not be drawn");
        m_broken = true;
        return nullptr;
    }
    // The style belongs to the face itself, which is why boldness is part of the key.
    if (bold && !ownBoldFace) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

} // namespace eng::sdl
