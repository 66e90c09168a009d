#pragma once
// Draws a runtime's objects onto an SDL renderer in draw order: images, texts, strokes
// and particles, each in its layer's canvas scale and under its opacity groups.
#include <functional>
#include <memory>

#include "engine/core/math.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;

namespace eng {
class Runtime;
class GameObject;
class Image;
class LineRenderer;
class ParticleSystem;
class Text;
struct DrawEntry;
}

namespace eng::sdl {

class FontCache;
class SpriteTextures;
class TextRenderer;
class TransformedSpriteCache;
struct TextBlock;

class SceneRenderer {
public:
    // The renderer is not owned and must outlive this object. `drawSurface`, when given,
    // is the surface a software renderer draws into: sprites are then blitted onto it
    // directly (see transformed_sprite_cache.h).
    SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, SDL_Surface* drawSurface = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears to the background colour and draws every object. The runtime's screen size
    // must be the renderer's output size. Does not present.
    void Draw(Runtime& runtime);

    void SetClearColor(Color color) { m_clear = color; }
    // Draws every object but the texts, calling `visit` where each text would be drawn,
    // with the frame drawn up to that point: what lies behind the text.
    using TextVisitor = std::function<void(const DrawEntry& entry, const Text& text)>;
    void DrawBehindTexts(Runtime& runtime, const TextVisitor& visit);
    // How a text of the draw order is laid out when it is drawn; false when it draws nothing.
    bool LayOutText(Runtime& runtime, const DrawEntry& entry, const Text& text, TextBlock& block);
    TextRenderer& text() { return *m_text; }
    // Null unless the renderer draws in software.
    TransformedSpriteCache* transformed() { return m_transformed.get(); }

private:
    void DrawObject(Runtime& runtime, const DrawEntry& entry);
    void DrawImage(const Image& image, const Affine2& localToPixel, float alpha);
    void DrawStroke(const LineRenderer& line, const Affine2& localToPixel, const Affine2& worldToPixel, float scale,
                    float alpha);
    void DrawParticles(const ParticleSystem& particles, const Affine2& localToPixel, const Affine2& worldToPixel,
                       float alpha);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_drawSurface; // may be null
    std::unique_ptr<SpriteTextures> m_sprites;
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<TransformedSpriteCache> m_transformed; // software renderers only
    Color m_clear = Color::Black();
    const TextVisitor* m_textVisitor = nullptr; // set only inside DrawBehindTexts
};

} // namespace eng::sdl
