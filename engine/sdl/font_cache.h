#pragma once
// Open fonts by pixel size and weight. Each size is its own face so that glyph caches
// are kept; the least recently used faces are closed past a limit.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "engine/sdl/font_locator.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontCache {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;

    explicit FontCache(FontSet fonts, size_t maxOpenFaces = 24);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The face for a pixel size (clamped to the limits above); null when no font can be
    // opened (logged once).
    TTF_Font* Get(int pixelSize, bool bold);
    bool HasFont() const { return m_fonts.regular.has_value() && !m_broken; }
    static int ClampPixelSize(int pixelSize);

private:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::pair<int, bool>;
    struct Entry {
        std::unique_ptr<TTF_Font, FontCloser> font;
        std::list<Key>::iterator recent;
    };
    TTF_Font* Open(int pixelSize, bool bold);

    FontSet m_fonts;
    size_t m_maxOpen;
    std::map<Key, Entry> m_open;
    std::list<Key> m_recent; // most recent first
    bool m_broken = false;
    bool m_boldBroken = false;
};

} // namespace eng::sdl
