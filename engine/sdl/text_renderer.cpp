/*
 * Turns a text field into textured quads through two caches. Place converts the object's rectangle
 * to text pixels and fetches a wrapped layout from GetLayout; Draw then positions each run and
 * gets its picture from GetRunTexture. LayOut takes the same path through Place, so it reports the
 * layout that Draw uses. Both caches stamp entries with the current frame, and entries are removed
 * only in EndFrame, so pointers into the maps stay valid until then.
 */
#include "engine/sdl/text_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/render_primitives.h"
#include "engine/ui/text.h"

namespace eng::sdl {
namespace {

// Measures with the faces the text is drawn in: each character's own (font_cache.h).
class FontMeasure : public TextMeasure {
public:
    FontMeasure(FontCache& fonts, int pixelSize, bool bold) : m_fonts(fonts), m_pixelSize(pixelSize), m_bold(bold) {}
    int FontFor(char32_t codePoint) const override { return m_fonts.FaceFor(codePoint, m_pixelSize, m_bold); }
    // Gives 0 when the face cannot be opened or measured, so such text takes up no room instead of
    // failing the layout.
    int Width(std::string_view utf8, int face) const override {
        if (utf8.empty()) return 0;
        TTF_Font* font = m_fonts.Get(face, m_pixelSize, m_bold);
        if (!font) return 0;
        const std::string copy(utf8); // TTF wants a terminated string
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return 0;
        return w;
    }

private:
    FontCache& m_fonts;
    int m_pixelSize;
    bool m_bold;
};

// Packs as 0xRRGGBBAA for the layout key. Alpha belongs there because the laid-out runs store
// colours with the base alpha multiplied in.
uint32_t PackColor(Color c) {
    return (uint32_t{ToByte(c.r)} << 24) | (uint32_t{ToByte(c.g)} << 16) | (uint32_t{ToByte(c.b)} << 8) |
           uint32_t{ToByte(c.a)};
}

// Scales close to 1 draw at the exact size; others in quarter-octave steps.
float QuantizeScale(float scale) {
    // Written this way round so that NaN also gives 0, which PixelSizeFor turns into "draw
    // nothing".
    if (!(scale > 0)) return 0;
    if (std::fabs(scale - 1.0f) < 0.03f) return 1.0f;
    // A scale of 1.2 has log2 of about 0.26, rounds to one quarter, and gives about 1.19.
    return std::exp2(std::round(std::log2(scale) * 4.0f) / 4.0f);
}

} // namespace

// `fonts` may be null: Place then finds no layout and nothing is drawn.
TextRenderer::TextRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts)
    : m_renderer(renderer), m_fonts(std::move(fonts)) {}

TextRenderer::~TextRenderer() = default;

int TextRenderer::PixelSizeFor(int fontSize, float layerPixelsPerUnit, float worldScale) {
    const float size = static_cast<float>(fontSize) * layerPixelsPerUnit * QuantizeScale(worldScale);
    if (!(size > 0) || !std::isfinite(size)) return 0;
    // The cap keeps the rounded value within int before the font cache applies its own limits.
    return FontCache::ClampPixelSize(static_cast<int>(std::lround(std::min(size, 1e6f))));
}

// Returns null when the font cannot be opened. That result is not cached, so the next call tries
// again.
const TextRenderer::Layout* TextRenderer::GetLayout(const Text& text, int pixelSize, int wrapWidth) {
    // Kept as whole thousandths so that the key compares exactly: a spacing of 1.2 becomes 1200,
    // and a line skip of 40 then gives an advance of 48.
    const int spacing = static_cast<int>(std::lround(std::clamp(text.lineSpacing(), -100.0f, 100.0f) * 1000.0f));
    LayoutKey key{text.text(), PackColor(text.color()), pixelSize, text.bold(), wrapWidth, spacing};
    if (auto it = m_layouts.find(key); it != m_layouts.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    TTF_Font* font = m_fonts ? m_fonts->Get(pixelSize, text.bold()) : nullptr;
    if (!font) return nullptr;
    Layout layout;
    layout.glyphHeight = TTF_FontHeight(font);
    layout.ascent = TTF_FontAscent(font);
    layout.lineAdvance = static_cast<int>(std::lround(TTF_FontLineSkip(font) * static_cast<float>(spacing) / 1000.0f));
    const FontMeasure measure(*m_fonts, pixelSize, text.bold());
    layout.lines = WrapText(ParseMarkup(text.text(), text.color()), measure, wrapWidth);
    m_fonts->LogMissingCharacters();
    layout.lastUsed = m_frame;
    return &m_layouts.emplace(std::move(key), std::move(layout)).first->second;
}

// Expects m_fonts to be set, which Draw ensures by first getting a layout. The colour's alpha is
// ignored here, so one texture serves a run at every opacity.
const TextRenderer::RunTexture* TextRenderer::GetRunTexture(const std::string& run, int face, int pixelSize, bool bold,
                                                            Color color) {
    const SDL_Color rgb{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    TextureKey key{run, face, pixelSize, bold, (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b};
    if (auto it = m_textures.find(key); it != m_textures.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    RunTexture entry;
    entry.lastUsed = m_frame;
    if (TTF_Font* font = m_fonts->Get(face, pixelSize, bold)) {
        entry.ascent = TTF_FontAscent(font);
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.c_str(), rgb)) {
            entry.width = surface->w;
            entry.height = surface->h;
            entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface));
            SDL_FreeSurface(surface);
            // Logged once per renderer, not once per run, since a failure could otherwise repeat
            // for many texts.
            if (!entry.texture && !m_loggedTooWide) {
                LogWarning(std::string("a text line cannot be drawn: ") + SDL_GetError());
                m_loggedTooWide = true;
            }
            if (entry.texture) {
                SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
            }
        }
    }
    // Failed runs are stored as well, with a null texture, so they are not rendered again on every
    // frame.
    return &m_textures.emplace(std::move(key), std::move(entry)).first->second;
}

TextRenderer::Placed TextRenderer::Place(const Text& text, float layerPixelsPerUnit, float worldScale, Vec2 rectMin,
                                         Vec2 rectMax) {
    Placed placed;
    if (text.text().empty() || text.fontSize() <= 0 || !m_fonts) return placed;
    placed.pixelSize = PixelSizeFor(text.fontSize(), layerPixelsPerUnit, worldScale);
    if (placed.pixelSize <= 0) return placed;
    // Text pixels per local unit, before the object's own transform.
    placed.k = static_cast<float>(placed.pixelSize) / static_cast<float>(text.fontSize());
    const float rectWidth = std::max(0.0f, rectMax.x - rectMin.x) * placed.k;
    const float rectHeight = std::max(0.0f, rectMax.y - rectMin.y) * placed.k;
    // At least 1, because WrapText reads 0 as "no wrapping". Rounded down so lines stay inside,
    // with 0.01 added to absorb float error: 299.995 still wraps at 300.
    const int wrapWidth = std::max(1, static_cast<int>(std::floor(std::min(rectWidth, 1e6f) + 0.01f)));
    placed.rectWidth = static_cast<int>(std::lround(std::min(rectWidth, 1e6f)));
    placed.rectHeight = static_cast<int>(std::lround(std::min(rectHeight, 1e6f)));
    placed.layout = GetLayout(text, placed.pixelSize, wrapWidth);
    return placed;
}

// Leaves `block` untouched on failure. The lines are copied, so the block stays usable after the
// cached layout is dropped.
bool TextRenderer::LayOut(const Text& text, float layerPixelsPerUnit, float worldScale, Vec2 rectMin, Vec2 rectMax,
                          TextBlock& block) {
    const Placed placed = Place(text, layerPixelsPerUnit, worldScale, rectMin, rectMax);
    if (!placed.layout) return false;
    block.pixelSize = placed.pixelSize;
    block.rectWidth = placed.rectWidth;
    block.rectHeight = placed.rectHeight;
    block.lineAdvance = placed.layout->lineAdvance;
    block.glyphHeight = placed.layout->glyphHeight;
    block.pixelsPerUnit = placed.k;
    block.lines = placed.layout->lines;
    return true;
}

void TextRenderer::Draw(const Text& text, const Affine2& localToPixel, float layerPixelsPerUnit, float worldScale,
                        float alpha, Vec2 rectMin, Vec2 rectMax) {
    // Also turns away a NaN alpha.
    if (!(alpha > 0)) return;
    const Placed placed = Place(text, layerPixelsPerUnit, worldScale, rectMin, rectMax);
    const Layout* layout = placed.layout;
    if (!layout || layout->lines.empty()) return;
    const int pixelSize = placed.pixelSize;
    const float k = placed.k;

    BlockMetrics block;
    block.rectWidth = placed.rectWidth;
    block.rectHeight = placed.rectHeight;
    block.lineHeight = layout->lineAdvance;
    block.glyphHeight = layout->glyphHeight;
    block.lineCount = static_cast<int>(layout->lines.size());

    for (size_t i = 0; i < layout->lines.size(); ++i) {
        const LaidOutLine& line = layout->lines[i];
        const Vec2 origin = LineOrigin(block, text.alignment(), static_cast<int>(i), line.width);
        for (const LaidOutRun& run : line.runs) {
            const RunTexture* tex = GetRunTexture(run.text, run.font, pixelSize, text.bold(), run.color);
            if (!tex || !tex->texture) continue;
            const float x0 = origin.x + static_cast<float>(run.x);
            // A face with an ascent of 20 in a layout with an ascent of 24 is moved down by 4.
            const float y0 = origin.y + static_cast<float>(layout->ascent - tex->ascent); // one baseline for all faces
            // Layout y runs down from the rectangle's top while local y runs up, hence the
            // subtraction from rectMax.y. With a top of 50, k of 2, y0 of 10 and a height of 30,
            // the quad spans 30 to 45.
            const Vec2 lo{rectMin.x + x0 / k, rectMax.y - (y0 + static_cast<float>(tex->height)) / k};
            const Vec2 hi{rectMin.x + (x0 + static_cast<float>(tex->width)) / k, rectMax.y - y0 / k};
            TextureDraw draw;
            draw.texture = tex->texture.get();
            // The texture already holds the run's colour, so the tint carries opacity alone.
            draw.tint = {1, 1, 1, run.color.a * alpha};
            draw.pixelSnap = true;
            DrawTexture(m_renderer, draw, localToPixel, lo, hi);
        }
    }
}

void TextRenderer::EndFrame() {
    ++m_frame;
    // Idle entries are looked for every 60 frames; too many textures trigger it at once.
    if (m_frame % 60 == 0 || m_textures.size() > kMaxTextures) Evict();
}

void TextRenderer::Evict() {
    for (auto it = m_layouts.begin(); it != m_layouts.end();)
        it = m_frame - it->second.lastUsed > kIdleFrames ? m_layouts.erase(it) : std::next(it);
    for (auto it = m_textures.begin(); it != m_textures.end();)
        it = m_frame - it->second.lastUsed > kIdleFrames ? m_textures.erase(it) : std::next(it);
    if (m_textures.size() <= kMaxTextures) return;
    // Still too many: drop the least recently used.
    std::vector<int64_t> ages;
    ages.reserve(m_textures.size());
    for (const auto& [key, entry] : m_textures) ages.push_back(entry.lastUsed);
    // With 1030 textures the cutoff is the seventh-oldest stamp, so at most six go. Entries
    // stamped with the cutoff frame itself stay, so textures last used in the same frame are kept
    // or dropped together.
    std::nth_element(ages.begin(), ages.begin() + static_cast<long>(ages.size() - kMaxTextures), ages.end());
    const int64_t cutoff = ages[ages.size() - kMaxTextures];
    for (auto it = m_textures.begin(); it != m_textures.end();)
        it = it->second.lastUsed < cutoff ? m_textures.erase(it) : std::next(it);
}

} // namespace eng::sdl
