#pragma once
// Draws a runtime's objects onto an SDL renderer in draw order: images, texts, strokes
// and particles, each in its layer's canvas scale and under its opacity groups. What lies
// below an opaque picture or panel covering the whole screen (a background, the cover
// panel of a scene change) is not drawn; its pictures are decoded in the background so
// that they are ready when it shows.
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/sdl/surface_view.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Surface SDL_Surface;
typedef struct SDL_Window SDL_Window;

namespace eng {
class Runtime;
class GameObject;
class Image;
class LineRenderer;
class ParticleSystem;
class Text;
struct DrawEntry;
struct Sprite;
}

namespace eng::sdl {

class FontCache;
class SpriteTextures;
class TextRenderer;
class TransformedSpriteCache;
struct TextBlock;

class SceneRenderer {
public:
    // The renderer is not owned and must outlive this object. A software renderer draws
    // sprites itself onto the surface it renders into: `drawSurface` when given (a memory
    // target), else its window's surface; see transformed_sprite_cache.h.
    SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, SDL_Surface* drawSurface = nullptr);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears to the background colour (unless something opaque covers the screen) and
    // draws every object that can be seen. The runtime's screen size must be the
    // renderer's output size. Does not present.
    void Draw(Runtime& runtime);
    // The same as the frame looks once every picture's copy is made (screenshots): no
    // budget, nothing drawn straight for having changed since the last frame.
    void DrawSettled(Runtime& runtime);

    void SetClearColor(Color color) { m_clear = color; }
    // Draws every object but the texts, as DrawSettled does, calling `visit` where each
    // text would be drawn, with the frame drawn up to that point: what lies behind the text.
    using TextVisitor = std::function<void(const DrawEntry& entry, const Text& text)>;
    void DrawBehindTexts(Runtime& runtime, const TextVisitor& visit);
    // How a text of the draw order is laid out when it is drawn; false when it draws nothing.
    bool LayOutText(Runtime& runtime, const DrawEntry& entry, const Text& text, TextBlock& block);
    TextRenderer& text() { return *m_text; }
    SpriteTextures& sprites() { return *m_sprites; }
    // Null unless sprites are drawn onto a surface.
    TransformedSpriteCache* transformed() { return m_transformed.get(); }
    // Objects of the last frame left undrawn because nothing of them could be seen.
    size_t HiddenLastFrame() const { return m_hidden; }

private:
    SurfaceView Target() const;
    // Which entries cannot be seen: inside an opaque picture drawn above them, off the
    // screen, or below one covering the whole screen. A picture not decoded yet hides
    // nothing; with `undecoded` given, those whose opacity would count are added to it.
    std::vector<bool> Cull(Runtime& runtime, const std::vector<DrawEntry>& order, const std::vector<Affine2>& toPixel,
                           std::vector<Sprite*>* undecoded = nullptr);
    // `covered`: pixels opaque pictures drawn later cover, which its pictures may leave out.
    void DrawObject(Runtime& runtime, const DrawEntry& entry, const Affine2& localToPixel, const SurfaceView& target,
                    const PixelRect& covered = {});
    // Makes what hidden entries will need when they show, within a budget per frame: the
    // copies of their pictures, and (under a cover) their texts.
    void PrepareHidden(Runtime& runtime, const std::vector<DrawEntry>& order, const std::vector<Affine2>& toPixel,
                       const std::vector<bool>& hidden, const SurfaceView& target);
    // `draw` false: only prepares the picture's copies.
    void DrawImage(const Image& image, const Affine2& localToPixel, float alpha, const SurfaceView& target,
                   bool draw = true, const PixelRect& covered = {});
    void DrawStroke(const LineRenderer& line, const Affine2& localToPixel, const Affine2& worldToPixel, float scale,
                    float alpha);
    void DrawParticles(const ParticleSystem& particles, const Affine2& localToPixel, const Affine2& worldToPixel,
                       float alpha, const SurfaceView& target);

    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface = nullptr; // the memory target drawn into, when given
    SDL_Window* m_window = nullptr;   // a software window whose surface is drawn into
    std::unique_ptr<SpriteTextures> m_sprites;
    std::unique_ptr<TextRenderer> m_text;
    std::unique_ptr<TransformedSpriteCache> m_transformed; // drawing onto a surface only
    Color m_clear = Color::Black();
    size_t m_hidden = 0;
    bool m_covered = false; // an opaque picture covers the whole screen this frame
    std::vector<PixelRect> m_coveredParts; // per entry of the frame's draw order, from Cull
    // Texts already rendered under a cover (identity only, never followed).
    std::set<std::pair<const void*, std::string>> m_preparedTexts;
    static constexpr size_t kMaxPreparedTexts = 4096;
    static constexpr std::chrono::milliseconds kPrepareTextTime{4};
    const TextVisitor* m_textVisitor = nullptr; // set only inside DrawBehindTexts
};

} // namespace eng::sdl
