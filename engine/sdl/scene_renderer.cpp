#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/sdl/clip_scope.h"
#include "engine/sdl/draw_geometry.h"
#include "engine/sdl/render_primitives.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/text_renderer.h"
#include "engine/sdl/transformed_sprite_cache.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/text.h"

namespace eng::sdl {
namespace {

Color Tinted(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, SDL_Surface* drawSurface)
    : m_renderer(renderer),
      m_drawSurface(drawSurface),
      m_sprites(std::make_unique<SpriteTextures>(renderer, IsSoftware(renderer))),
      m_text(std::make_unique<TextRenderer>(renderer, std::move(fonts))) {
    if (IsSoftware(renderer))
        m_transformed = std::make_unique<TransformedSpriteCache>(renderer, drawSurface);
}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(Runtime& runtime) {
    SDL_SetRenderDrawColor(m_renderer, ToByte(m_clear.r), ToByte(m_clear.g), ToByte(m_clear.b), 255);
    SDL_RenderClear(m_renderer);
    const std::vector<DrawEntry> order = CollectDrawOrder(runtime);
    // Pictures that appear for the first time are decoded together.
    std::vector<Sprite*> sprites;
    for (const DrawEntry& entry : order)
        for (const auto& component : entry.object->Components()) {
            if (auto* image = dynamic_cast<const Image*>(component.get()); image && image->sprite())
                sprites.push_back(image->sprite().get());
            else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get()); particles && particles->sprite())
                sprites.push_back(particles->sprite().get());
        }
    m_sprites->Prepare(sprites);
    for (const DrawEntry& entry : order) {
        const ClipScope clip(m_renderer, m_transformed ? m_drawSurface : nullptr, entry.clip);
        DrawObject(runtime, entry);
    }
    m_text->EndFrame();
    if (m_transformed) m_transformed->EndFrame();
}

void SceneRenderer::DrawObject(Runtime& runtime, const DrawEntry& entry) {
    if (!(entry.alpha > 0)) return;
    GameObject& object = *entry.object;
    const Screen& screen = runtime.screen();
    const float scale = screen.ScaleFactor(entry.match);
    const Affine2 localToWorld = object.transform().LocalToWorld();
    const Affine2 localToPixel = LocalToPixel(localToWorld, scale, screen.SizePixels());
    const Affine2 worldToPixel = LocalToPixel(Affine2{}, scale, screen.SizePixels());

    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, localToPixel, entry.alpha);
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            if (m_textVisitor) {
                (*m_textVisitor)(entry, *text);
                continue;
            }
            const float worldScale = std::sqrt(std::fabs(localToWorld.Determinant()));
            m_text->Draw(*text, localToPixel, scale, worldScale, entry.alpha, object.transform().RectMin(),
                         object.transform().RectMax());
        } else if (auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
            DrawStroke(*line, localToPixel, worldToPixel, scale, entry.alpha);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
            DrawParticles(*particles, localToPixel, worldToPixel, entry.alpha);
        }
    }
}

void SceneRenderer::DrawBehindTexts(Runtime& runtime, const TextVisitor& visit) {
    m_textVisitor = &visit;
    Draw(runtime);
    m_textVisitor = nullptr;
}

bool SceneRenderer::LayOutText(Runtime& runtime, const DrawEntry& entry, const Text& text, TextBlock& block) {
    const Transform& t = entry.object->transform();
    const float worldScale = std::sqrt(std::fabs(t.LocalToWorld().Determinant()));
    return m_text->LayOut(text, runtime.screen().ScaleFactor(entry.match), worldScale, t.RectMin(), t.RectMax(), block);
}

void SceneRenderer::DrawImage(const Image& image, const Affine2& localToPixel, float alpha) {
    const Transform& t = image.transform();
    LocalRect rect{t.RectMin(), t.RectMax()};
    // An image without a sprite is a plain panel of its colour; one whose picture cannot
    // be decoded draws nothing (the texture cache logs it once).
    const std::shared_ptr<Sprite>& sprite = image.sprite();
    if (!sprite) {
        FillRect(m_renderer, localToPixel, rect.min, rect.max, Tinted(image.color(), alpha));
        return;
    }
    const SpritePicture picture = m_sprites->Get(*sprite);
    if (!picture.texture) return;
    const Color tint = Tinted(image.color(), alpha);
    auto drawPiece = [&](SourceRect source, const LocalRect& dst) {
        if (m_transformed && m_transformed->Draw(picture, source, localToPixel, dst.min, dst.max, tint)) return;
        TextureDraw draw;
        draw.texture = picture.texture;
        draw.source = source;
        draw.tint = tint;
        DrawTexture(m_renderer, draw, localToPixel, dst.min, dst.max);
    };
    if (image.sliceBorder() > 0) {
        for (const SlicePiece& piece : NineSlice(rect, sprite->width, sprite->height, image.sliceBorder()))
            drawPiece({piece.srcX, piece.srcY, piece.srcW, piece.srcH}, piece.dst);
        return;
    }
    if (image.preserveAspect()) rect = FitAspect(rect, t.pivot(), sprite->width, sprite->height);
    drawPiece({}, rect);
}

void SceneRenderer::DrawStroke(const LineRenderer& line, const Affine2& localToPixel, const Affine2& worldToPixel,
                               float scale, float alpha) {
    if (line.positionCount() < 2) return;
    const Affine2& map = line.useWorldSpace() ? worldToPixel : localToPixel;
    std::vector<Vec2> points;
    points.reserve(line.Positions().size());
    for (const Vec3& p : line.Positions()) points.push_back(map.Apply(p.xy()));
    StrokeStyle style;
    style.startWidth = line.startWidth() * scale;
    style.endWidth = line.endWidth() * scale;
    style.roundCorners = line.numCornerVertices() > 0;
    style.roundCaps = line.numCapVertices() > 0;
    FillTriangles(m_renderer, StrokeTriangles(points, style), Tinted(line.color(), alpha));
}

void SceneRenderer::DrawParticles(const ParticleSystem& particles, const Affine2& localToPixel,
                                  const Affine2& worldToPixel, float alpha) {
    if (particles.Particles().empty() || !particles.sprite()) return;
    SDL_Texture* texture = m_sprites->Get(*particles.sprite()).texture;
    if (!texture) return;
    const Affine2& base = particles.simulateInWorld() ? worldToPixel : localToPixel;
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        // Each sparkle shrinks and fades over its life.
        const float life = p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        const float half = p.size * life * 0.5f;
        if (!(half > 0)) continue;
        TextureDraw draw;
        draw.texture = texture;
        draw.tint = Tinted(particles.color(), alpha * life);
        const Affine2 map = base * Affine2::FromTRS(p.position.xy(), p.rotation, {1, 1});
        DrawTexture(m_renderer, draw, map, {-half, -half}, {half, half});
    }
}

} // namespace eng::sdl
