#pragma once
// Draws text fields: markup, wrapping and alignment laid out in pixels at the size the
// text appears on screen, each run of one colour and one font drawn from a texture
// cached by its text, font, size and colour (alpha is applied when drawing, so fades reuse it). Layouts and
// textures not used for a while are dropped so that memory stays bounded.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/text_layout.h"

namespace eng {
class Text;
}

namespace eng::sdl {

class FontCache;

// A text laid out as it is drawn: the font size in pixels, the rectangle in text pixels
// and the wrapped lines.
struct TextBlock {
    int pixelSize = 0;
    int rectWidth = 0, rectHeight = 0;
    int lineAdvance = 0;
    int glyphHeight = 0;
    float pixelsPerUnit = 0; // text pixels per local unit of the object
    std::vector<LaidOutLine> lines;
};

class TextRenderer {
public:
    // Entries unused for this many drawn frames are dropped.
    static constexpr int64_t kIdleFrames = 600;
    // At most this many run textures are kept, the least recently used going first.
    static constexpr size_t kMaxTextures = 1024;

    TextRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts); // renderer: non-owning
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the text in its object's rectangle. `localToPixel` maps the object's local
    // units to pixels; `worldScale` is the object's own scale on the canvas (the font is
    // rendered at the size it shows, in steps, so that scaling tweens reuse textures).
    void Draw(const Text& text, const Affine2& localToPixel, float layerPixelsPerUnit, float worldScale, float alpha,
              Vec2 rectMin, Vec2 rectMax);
    // The layout Draw uses for the same arguments; false when nothing would be drawn.
    bool LayOut(const Text& text, float layerPixelsPerUnit, float worldScale, Vec2 rectMin, Vec2 rectMax,
                TextBlock& block);
    // Ends a drawn frame: ages the caches.
    void EndFrame();

    size_t CachedTextureCount() const { return m_textures.size(); }
    size_t CachedLayoutCount() const { return m_layouts.size(); }

    // The font pixel size used for a text of `fontSize` units at that scale.
    static int PixelSizeFor(int fontSize, float layerPixelsPerUnit, float worldScale);

private:
    struct Layout {
        std::vector<LaidOutLine> lines;
        int lineAdvance = 0;
        int glyphHeight = 0;
        int ascent = 0; // of the chosen font: every run sits on its baseline
        int64_t lastUsed = 0;
    };
    struct RunTexture {
        TexturePtr texture; // null: nothing to draw (blank or failed)
        int width = 0, height = 0;
        int ascent = 0; // of the run's font
        int64_t lastUsed = 0;
    };
    // text, base colour, pixel size, bold, wrap width, line spacing (per mille)
    using LayoutKey = std::tuple<std::string, uint32_t, int, bool, int, int>;
    // run text, font face, pixel size, bold, colour (0xRRGGBB)
    using TextureKey = std::tuple<std::string, int, int, bool, uint32_t>;

    struct Placed {
        const Layout* layout = nullptr;
        int pixelSize = 0;
        float k = 0; // text pixels per local unit
        int rectWidth = 0, rectHeight = 0;
    };
    Placed Place(const Text& text, float layerPixelsPerUnit, float worldScale, Vec2 rectMin, Vec2 rectMax);
    const Layout* GetLayout(const Text& text, int pixelSize, int wrapWidth);
    const RunTexture* GetRunTexture(const std::string& run, int face, int pixelSize, bool bold, Color color);
    void Evict();

    SDL_Renderer* m_renderer;
    std::shared_ptr<FontCache> m_fonts;
    std::map<LayoutKey, Layout> m_layouts;
    std::map<TextureKey, RunTexture> m_textures;
    int64_t m_frame = 0;
    bool m_loggedTooWide = false;
};

} // namespace eng::sdl
