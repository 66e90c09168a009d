#pragma once
// Open fonts by face, pixel size and weight. Face 0 (regular) and 1 (bold) are the chosen
// font; further faces are fonts found for characters it lacks (font_fallback.h), added
// on first need. Each size is its own open font so that glyph caches are kept; the least
// recently used are closed past a limit.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/sdl/font_fallback.h"
#include "engine/sdl/font_locator.h"

typedef struct _TTF_Font TTF_Font;

namespace eng::sdl {

class FontCache {
public:
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 400;

    explicit FontCache(FontSet fonts, size_t maxOpenFonts = 24);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The chosen font's face for a weight.
    static int ChosenFace(bool bold) { return bold ? 1 : 0; }
    // The face that draws a character in text of that weight: the chosen font when it
    // has the character, else the first installed font that has it. The answer is
    // remembered. A character that no installed font has is drawn (as a box) by the
    // chosen font and named by the next LogMissingCharacters.
    int FaceFor(char32_t codePoint, int pixelSize, bool bold);
    // A face at a pixel size (clamped to the limits above); null when it cannot be
    // opened (logged once). The pointer is valid until the next call.
    TTF_Font* Get(int face, int pixelSize, bool bold);
    TTF_Font* Get(int pixelSize, bool bold) { return Get(ChosenFace(bold), pixelSize, bold); }
    // Logs one line naming the characters that no installed font has, found since the
    // last call; each character is named once.
    void LogMissingCharacters();

    bool HasFont() const { return m_fonts.regular.has_value() && !m_broken; }
    // The file a face is read from (null for an unknown face).
    const FontFile* FaceFile(int face) const;
    static int ClampPixelSize(int pixelSize);

private:
    struct Face {
        FontFile file;
        bool heavy = false;  // a bold face: bold text is not emboldened again
        bool broken = false; // cannot be opened
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using Key = std::tuple<int, int, bool>; // face, pixel size, bold
    struct Entry {
        std::unique_ptr<TTF_Font, FontCloser> font;
        std::list<Key>::iterator recent;
    };

    void SetChosenFaces();
    TTF_Font* Open(int face, int pixelSize, bool bold);
    int FallbackFace(char32_t codePoint, bool bold);
    void ForgetFace(int face);

    FontSet m_fonts;
    size_t m_maxOpen;
    std::vector<Face> m_faces;
    std::map<Key, Entry> m_open;
    std::list<Key> m_recent; // most recent first
    std::unordered_map<char32_t, int> m_faceOf[2]; // per weight: the face of each character seen
    FontFallback m_fallback;
    std::set<char32_t> m_missing;     // characters no installed font has
    std::vector<char32_t> m_unlogged; // of those, the ones not yet logged
    bool m_broken = false;
};

} // namespace eng::sdl
