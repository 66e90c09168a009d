#pragma once
// Fonts for the characters that the chosen font lacks: fontconfig's list of installed
// fonts for Japanese text, best first, searched for the first one that has the
// character. fontconfig is started, and the list sorted, only when the first such
// character turns up, so that a font that has every character costs nothing.
#include <memory>
#include <optional>

#include "engine/sdl/font_locator.h"

typedef struct _FcConfig FcConfig;
typedef struct _FcFontSet FcFontSet;

namespace eng::sdl {

struct FallbackFont {
    FontFile file;
    bool heavy = false; // a bold face (bold text needs no emboldening)
    bool operator==(const FallbackFont&) const = default;
};

class FontFallback {
public:
    FontFallback();
    ~FontFallback();
    FontFallback(const FontFallback&) = delete;
    FontFallback& operator=(const FontFallback&) = delete;

    // The first outline font, in fontconfig's order for Japanese text of that weight,
    // whose character set holds the character; nothing when no installed font has it.
    std::optional<FallbackFont> FontFor(char32_t codePoint, bool bold);

private:
    struct ConfigCloser {
        void operator()(FcConfig* config) const;
    };
    struct FontSetCloser {
        void operator()(FcFontSet* set) const;
    };
    FcFontSet* Sorted(bool bold);

    bool m_failed = false;
    std::unique_ptr<FcConfig, ConfigCloser> m_config; // declared first: outlives the sorted lists
    std::unique_ptr<FcFontSet, FontSetCloser> m_sorted[2]; // regular, bold
};

} // namespace eng::sdl
