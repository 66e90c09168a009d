/*
 * Turns a runtime's draw order into pixels. Draw collects the order, maps each entry to pixels,
 * culls from the top down, decodes the pictures that are needed, culls again if some were unknown,
 * and then paints from the bottom up. The order, the maps, the hidden flags and m_coveredParts
 * share one index, so none of them may be sorted or filtered alone. When a software renderer has a
 * usable surface, sprites are written straight into its pixels while texts and strokes still go
 * through the renderer's queue, so that queue must be flushed before direct writes. Otherwise
 * sprites are drawn as textures.
 */
#include "engine/sdl/scene_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/sdl/clip_scope.h"
#include "engine/sdl/draw_geometry.h"
#include "engine/sdl/picture_levels.h"
#include "engine/sdl/render_primitives.h"
#include "engine/sdl/screen_cover.h"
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

// Scales the alpha alone and leaves the colour channels as they are: alpha 0.8 under a group at
// 0.5 gives 0.4.
Color Tinted(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// A renderer whose info cannot be read counts as not software, which leads to the texture path.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The surface's pixels, when they are 32-bit with red, green and blue where the
// software paths write them and need no locking.
SurfaceView ViewOf(SDL_Surface* surface) {
    // The pitch is in bytes and may include padding; it must divide by four because rows are
    // stepped in whole 32-bit pixels.
    if (!surface || !surface->pixels || SDL_MUSTLOCK(surface) || surface->pitch % 4 != 0) return {};
    const Uint32 format = surface->format->format;
    // SDL's RGB888 also takes 32 bits per pixel, with the top byte unused, so its colours sit
    // where ARGB8888 has them.
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return {};
    return {static_cast<uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

// The pictures an object's images and particles draw.
template <typename F>
void ForEachSprite(const GameObject& object, F&& use) {
    for (const auto& component : object.Components()) {
        if (auto* image = dynamic_cast<const Image*>(component.get()); image && image->sprite()) use(image->sprite());
        else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get()); particles && particles->sprite())
            use(particles->sprite());
    }
}

// The pixel rectangle around a local rectangle, however the map turns it.
PixelRect BoundingPixelRect(const Affine2& m, Vec2 lo, Vec2 hi) {
    // All four corners are mapped, since after a turn any of them can be the outermost. A 10 by 10
    // square turned by 45 degrees around the origin reaches about 7.07 each way and gives -8 to 8.
    const Vec2 corners[4] = {m.Apply(lo), m.Apply({hi.x, lo.y}), m.Apply(hi), m.Apply({lo.x, hi.y})};
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    }
    // Casting a float beyond the range of int is undefined, so huge coordinates are limited first.
    // Rounding then goes outwards, so that no touched pixel is left out.
    auto clamp = [](float v) { return std::clamp(v, -1e7f, 1e7f); };
    return {static_cast<int>(std::floor(clamp(x0))), static_cast<int>(std::floor(clamp(y0))),
            static_cast<int>(std::ceil(clamp(x1))), static_cast<int>(std::ceil(clamp(y1)))};
}

// A rectangle narrower than twice `by` comes out with its edges crossed, so the result has to be
// tested with Empty before it is used.
PixelRect Shrunk(const PixelRect& r, int by) { return {r.x0 + by, r.y0 + by, r.x1 - by, r.y1 - by}; }

// The pixels an unturned image surely covers with opaque pixels of its picture: all of
// them for an opaque picture, else the middle of a nine-slice panel or of a picture
// opaque inside a margin. Kept two picture pixels and a pixel or two clear of where
// filtering could mix in the clear pixels around.
PixelRect OpaquePart(const Image& image, const SpanImage& picture, const Affine2& toPixel, const PixelRect& rect) {
    if (picture.opaque()) return rect;
    // The inset is in picture pixels, not in local units or screen pixels; the branches below
    // convert it.
    const int w = picture.width(), h = picture.height(), inset = picture.opaqueInset() + 2;
    const Vec2 lo = image.transform().RectMin(), hi = image.transform().RectMax();
    const float localW = hi.x - lo.x, localH = hi.y - lo.y;
    if (image.sliceBorder() > 0) {
        // Opposite borders cannot overlap: a border of 40 on a 64 by 48 picture is cut to 24.
        const int border = std::clamp(image.sliceBorder(), 0, std::min(w, h) / 2);
        // Clear pixels reaching past the border would lie in the stretched middle, so nothing can
        // be promised as opaque.
        if (inset > border) return {};
        // One local unit per picture pixel at the edges, as nine-slice drawing does.
        const Vec2 margin{std::min(static_cast<float>(border), localW * 0.5f), std::min(static_cast<float>(border), localH * 0.5f)};
        return Shrunk(UnturnedPixelRect(toPixel, lo + margin, hi - margin), 1);
    }
    // The margins from both sides meet, so no opaque middle is left.
    if (2 * inset >= std::min(w, h)) return {};
    // Here the whole picture is stretched, so the inset stretches with it: an opaqueInset of 3
    // gives 5, and a 100 by 50 picture on a 200 by 100 rectangle gets a margin of 200 * 5 / 100 =
    // 10 units on each side.
    const Vec2 margin{localW * inset / w, localH * inset / h};
    return Shrunk(UnturnedPixelRect(toPixel, lo + margin, hi - margin), 2);
}

Affine2 EntryToPixel(Runtime& runtime, const DrawEntry& entry) {
    const Screen& screen = runtime.screen();
    return LocalToPixel(entry.object->transform().LocalToWorld(), screen.ScaleFactor(entry.match), screen.SizePixels());
}

} // namespace

// Decides once how sprites are drawn. A usable `drawSurface` wins over the window's surface, so at
// most one of m_surface and m_window is set; with neither, m_transformed stays null and sprites
// become textures. The sprite store is made after this choice because the choice tells it what to
// keep.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<FontCache> fonts, SDL_Surface* drawSurface)
    : m_renderer(renderer), m_text(std::make_unique<TextRenderer>(renderer, std::move(fonts))) {
    if (IsSoftware(renderer)) {
        if (ViewOf(drawSurface)) {
            m_surface = drawSurface;
        } else if (SDL_Window* window = SDL_RenderGetWindow(renderer); window && ViewOf(SDL_GetWindowSurface(window))) {
            m_window = window; // the same surface the renderer draws into
        }
    }
    const bool ontoSurface = m_surface || m_window;
    m_sprites = std::make_unique<SpriteTextures>(renderer, ontoSurface ? SpriteTextures::Keep::Pixels
                                                                       : SpriteTextures::Keep::Textures);
    if (ontoSurface) m_transformed = std::make_unique<TransformedSpriteCache>();
}

// Defined here because the members own types that the header merely declares, and deleting them
// needs their full definitions.
SceneRenderer::~SceneRenderer() = default;

// Draw asks for this once per frame and passes the view down. A window's surface must not be kept
// between frames, as SDL invalidates it when the window changes size.
SurfaceView SceneRenderer::Target() const {
    if (m_surface) return ViewOf(m_surface);
    if (m_window) return ViewOf(SDL_GetWindowSurface(m_window)); // renewed after a resize
    return {};
}

// Walks from the topmost entry down, so the occluders hold just what is painted after the current
// entry. Each call rebuilds m_coveredParts and m_covered too, which lets Draw call it twice in a
// frame.
std::vector<bool> SceneRenderer::Cull(Runtime& runtime, const std::vector<DrawEntry>& order,
                                      const std::vector<Affine2>& toPixel, std::vector<Sprite*>* undecoded) {
    const Vec2 size = runtime.screen().SizePixels();
    Occluders occluders({0, 0, static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))});
    std::vector<bool> hidden(order.size(), false);
    m_coveredParts.assign(order.size(), PixelRect{});
    m_covered = false;
    for (size_t i = order.size(); i-- > 0;) {
        if (occluders.HidesScreen()) {
            m_covered = true;
            // Entry i and all below it are hidden. If entry 3 of 5 covers the screen, this runs at
            // i = 2 and marks 0, 1 and 2, while 3 and 4 stay as they were.
            std::fill(hidden.begin(), hidden.begin() + static_cast<std::ptrdiff_t>(i) + 1, true);
            break;
        }
        const DrawEntry& entry = order[i];
        const Image* image = nullptr;
        bool onlyImage = true; // texts, strokes and particles may reach outside the rectangle
        for (const auto& component : entry.object->Components()) {
            if (component->IsDestroyed()) continue;
            // The first live image stands for the object, both as the thing to hide and as the
            // thing that hides.
            if (auto* found = dynamic_cast<const Image*>(component.get())) image = image ? image : found;
            else if (dynamic_cast<const Text*>(component.get()) || dynamic_cast<const LineRenderer*>(component.get()) ||
                     dynamic_cast<const ParticleSystem*>(component.get()))
                onlyImage = false;
        }
        // Without an image there is no rectangle to judge by, so such an entry is hidden by
        // nothing short of a cover over the whole screen.
        if (!image) continue;
        const Transform& t = image->transform();
        // What opaque pictures above cover of this one's pixels, for pictures drawn pixel by pixel.
        m_coveredParts[i] = occluders.LargestCover(BoundingPixelRect(toPixel[i], t.RectMin(), t.RectMax()));
        // Unlike the bounds above, this must match the drawn pixels exactly, since the rectangle
        // may be used to hide others.
        PixelRect rect = UnturnedPixelRect(toPixel[i], t.RectMin(), t.RectMax());
        if (rect.Empty()) continue; // turned (or nothing to draw)
        if (entry.clip) { // only what its mask lets through is seen, or hides anything
            rect = rect.Intersect(WholePixels(*entry.clip));
            if (rect.Empty()) {
                // The mask lets nothing of the rectangle through, but a text or stroke of the
                // object is not judged by that rectangle.
                hidden[i] = onlyImage;
                continue;
            }
        }
        if (onlyImage && occluders.Hides(rect)) {
            hidden[i] = true;
            continue;
        }
        // A panel of one colour hides what lies below; a picture where its pixels are opaque.
        if (image->preserveAspect() || ToByte(entry.alpha * image->color().a) != 255) continue;
        // Reached at full alpha and without a kept aspect; an image fitted to its aspect may leave
        // part of its rectangle bare and so must not hide anything.
        if (!image->sprite()) {
            occluders.Add(rect);
        } else if (!m_sprites->IsLoaded(*image->sprite())) {
            // Until it is decoded, its opacity is unknown and it hides nothing. Draw decodes the
            // collected sprites and culls again, this time without a list.
            if (undecoded) undecoded->push_back(image->sprite().get());
        } else if (const SpritePicture picture = m_sprites->Get(*image->sprite()); picture.opaque) {
            occluders.Add(rect);
        } else if (picture.levels) {
            PixelRect part = OpaquePart(*image, picture.levels->full(), toPixel[i], rect);
            // The opaque part was measured on the whole image, so it has to be cut to the mask
            // again; otherwise it would hide things outside the mask.
            if (entry.clip) part = part.Intersect(WholePixels(*entry.clip));
            if (!part.Empty()) occluders.Add(part);
        }
    }
    // The check in the loop comes before an entry is added, so a cover made by entry 0, such as a
    // background picture, is noticed here.
    m_covered = m_covered || occluders.HidesScreen();
    return hidden;
}

void SceneRenderer::Draw(Runtime& runtime) {
    const std::vector<DrawEntry> order = CollectDrawOrder(runtime);
    const SurfaceView target = Target();
    std::vector<Affine2> toPixel;
    toPixel.reserve(order.size());
    for (const DrawEntry& entry : order) toPixel.push_back(EntryToPixel(runtime, entry));
    // Pictures of what can be seen are decoded together now, with those whose opacity
    // decides what is seen; those of what is hidden in the background, for when it shows.
    std::vector<Sprite*> undecoded;
    std::vector<bool> hidden = Cull(runtime, order, toPixel, &undecoded);
    const bool recull = !undecoded.empty();
    std::vector<Sprite*> needed = std::move(undecoded);
    // Visible entries add their sprites to those the first pass could not judge. A sprite shared
    // by several objects appears several times.
    for (size_t i = 0; i < order.size(); ++i)
        if (!hidden[i]) ForEachSprite(*order[i].object, [&](const std::shared_ptr<Sprite>& s) { needed.push_back(s.get()); });
    m_sprites->Prepare(needed);
    // A cover decoded a moment ago hid nothing in the first pass. Without this second one, all
    // that lies below it would be painted in this frame, and m_covered and m_coveredParts would be
    // out of date.
    if (recull) hidden = Cull(runtime, order, toPixel); // with every opacity known
    std::vector<std::shared_ptr<Sprite>> later;
    for (size_t i = 0; i < order.size(); ++i)
        if (hidden[i]) ForEachSprite(*order[i].object, [&](const std::shared_ptr<Sprite>& s) { later.push_back(s); });
    m_sprites->Prefetch(later);
    m_hidden = static_cast<size_t>(std::count(hidden.begin(), hidden.end(), true));
    // Nothing needs clearing when an opaque picture covers the screen.
    if (!m_covered) {
        SDL_SetRenderDrawColor(m_renderer, ToByte(m_clear.r), ToByte(m_clear.g), ToByte(m_clear.b), 255);
        SDL_RenderClear(m_renderer);
    }
    // Must come before the painting loop: hidden texts are really drawn into the frame here, and
    // the cover painted afterwards hides them.
    PrepareHidden(runtime, order, toPixel, hidden, target);
    for (size_t i = 0; i < order.size(); ++i) {
        if (hidden[i]) continue;
        const DrawEntry& entry = order[i];
        // The clip acts on what goes through the renderer. Sprites written straight to the surface
        // bypass it, so their target view is cut to the same mask below.
        const ClipScope clip(m_renderer, entry.clip);
        DrawObject(runtime, entry, toPixel[i], entry.clip ? target.ClippedTo(WholePixels(*entry.clip)) : target,
                   m_coveredParts[i]);
    }
    // SDL may still hold texts and strokes in its queue; they have to reach the surface before the
    // frame counts as drawn.
    if (target) SDL_RenderFlush(m_renderer);
    m_text->EndFrame();
    m_sprites->EndFrame();
    if (m_transformed) m_transformed->EndFrame();
}

void SceneRenderer::PrepareHidden(Runtime& runtime, const std::vector<DrawEntry>& order,
                                  const std::vector<Affine2>& toPixel, const std::vector<bool>& hidden,
                                  const SurfaceView& target) {
    const auto start = std::chrono::steady_clock::now();
    bool textTime = true;
    // Dropping the record costs only repeated work: texts that are still hidden are rendered once
    // more.
    if (m_preparedTexts.size() > kMaxPreparedTexts) m_preparedTexts.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        // Written as a negated comparison so that a NaN alpha is skipped as well.
        if (!hidden[i] || !(order[i].alpha > 0)) continue;
        const DrawEntry& entry = order[i];
        for (const auto& component : entry.object->Components()) {
            if (component->IsDestroyed()) continue;
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                // Pictures still being decoded are passed over, so that this step does not wait
                // for them; a later frame finds them loaded.
                if (m_transformed && target && image->sprite() && m_sprites->IsLoaded(*image->sprite()))
                    DrawImage(*image, toPixel[i], entry.alpha, target, false);
            } else if (auto* text = dynamic_cast<const Text*>(component.get()); text && m_covered && textTime) {
                // Laid out and rendered now, below the cover that hides them.
                if (!m_preparedTexts.emplace(text, text->text()).second) continue;
                // The text's address and content are now on record, so the same content is not
                // rendered again in the next frame, while a changed content is.
                const Screen& screen = runtime.screen();
                // The square root of the area scale gives one factor for uneven scaling: 2 by 8
                // has a determinant of 16 and gives 4. The absolute value keeps mirrored objects,
                // whose determinant is negative, from yielding NaN.
                const float worldScale = std::sqrt(std::fabs(entry.object->transform().LocalToWorld().Determinant()));
                m_text->Draw(*text, toPixel[i], screen.ScaleFactor(entry.match), worldScale, entry.alpha,
                             entry.object->transform().RectMin(), entry.object->transform().RectMax());
                // The time is checked after a text, so the first new one is rendered however long
                // the pictures before it took. The clock runs from the start of the method and
                // includes that picture work.
                textTime = std::chrono::steady_clock::now() - start < kPrepareTextTime;
            }
        }
    }
}

// The settled mode lasts for this one frame and must be switched off again, or later frames would
// run without their budget.
void SceneRenderer::DrawSettled(Runtime& runtime) {
    if (m_transformed) m_transformed->SetSettled(true);
    Draw(runtime);
    if (m_transformed) m_transformed->SetSettled(false);
}

void SceneRenderer::DrawObject(Runtime& runtime, const DrawEntry& entry, const Affine2& localToPixel,
                               const SurfaceView& target, const PixelRect& covered) {
    if (!(entry.alpha > 0)) return;
    GameObject& object = *entry.object;
    const Screen& screen = runtime.screen();
    const float scale = screen.ScaleFactor(entry.match);
    // The identity takes the place of the object's own map, for strokes and particles whose points
    // are already in world coordinates.
    const Affine2 worldToPixel = LocalToPixel(Affine2{}, scale, screen.SizePixels());

    // Components paint in list order, so a later one lies on top of an earlier one of the same
    // object.
    for (const auto& component : object.Components()) {
        if (component->IsDestroyed()) continue;
        if (auto* image = dynamic_cast<const Image*>(component.get())) {
            DrawImage(*image, localToPixel, entry.alpha, target, true, covered);
        } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
            // The visitor takes the place of drawing the text; the other components are painted as
            // usual.
            if (m_textVisitor) {
                (*m_textVisitor)(entry, *text);
                continue;
            }
            const float worldScale = std::sqrt(std::fabs(object.transform().LocalToWorld().Determinant()));
            m_text->Draw(*text, localToPixel, scale, worldScale, entry.alpha, object.transform().RectMin(),
                         object.transform().RectMax());
        } else if (auto* line = dynamic_cast<const LineRenderer*>(component.get())) {
            DrawStroke(*line, localToPixel, worldToPixel, scale, entry.alpha);
        } else if (auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
            DrawParticles(*particles, localToPixel, worldToPixel, entry.alpha, target);
        }
    }
}

void SceneRenderer::DrawBehindTexts(Runtime& runtime, const TextVisitor& visit) {
    // Points at the caller's function and is valid just for this call, so it is cleared before
    // returning.
    m_textVisitor = &visit;
    DrawSettled(runtime);
    m_textVisitor = nullptr;
}

// Passes the same scales and rectangle as DrawObject passes for drawing, so that the layout
// matches the drawn text. The two have to be changed together.
bool SceneRenderer::LayOutText(Runtime& runtime, const DrawEntry& entry, const Text& text, TextBlock& block) {
    const Transform& t = entry.object->transform();
    const float worldScale = std::sqrt(std::fabs(t.LocalToWorld().Determinant()));
    return m_text->LayOut(text, runtime.screen().ScaleFactor(entry.match), worldScale, t.RectMin(), t.RectMax(), block);
}

void SceneRenderer::DrawImage(const Image& image, const Affine2& localToPixel, float alpha, const SurfaceView& target,
                              bool draw, const PixelRect& covered) {
    const Transform& t = image.transform();
    LocalRect rect{t.RectMin(), t.RectMax()};
    // An image without a sprite is a plain panel of its colour; one whose picture cannot
    // be decoded draws nothing (the texture cache logs it once).
    const std::shared_ptr<Sprite>& sprite = image.sprite();
    if (!sprite) {
        if (draw) FillRect(m_renderer, localToPixel, rect.min, rect.max, Tinted(image.color(), alpha));
        return;
    }
    const SpritePicture picture = m_sprites->Get(*sprite);
    if (!picture) return;
    const Color tint = Tinted(image.color(), alpha);
    // The image's address and the piece number label each copy. Prepare and Draw must use the same
    // label for a piece, or the copy made while it was hidden would not be matched to it.
    auto drawPiece = [&](SourceRect source, const LocalRect& dst, int piece) {
        if (m_transformed && target) {
            if (!draw) {
                m_transformed->Prepare(target, picture, source, localToPixel, dst.min, dst.max, tint, {&image, piece});
                return;
            }
            // Direct writes overtake SDL's queue. Without the flush, a stroke queued earlier would
            // land on top of this picture.
            SDL_RenderFlush(m_renderer); // what the renderer drew before lies below
            m_transformed->Draw(target, picture, source, localToPixel, dst.min, dst.max, tint, {&image, piece}, covered);
            return;
        }
        // Not reached when only preparing: PrepareHidden calls DrawImage just when m_transformed
        // and the target are both there.
        TextureDraw draw;
        draw.texture = picture.texture;
        draw.source = source;
        draw.tint = tint;
        DrawTexture(m_renderer, draw, localToPixel, dst.min, dst.max);
    };
    if (image.sliceBorder() > 0) {
        // Slices count from 1, as 0 stands for the undivided picture.
        int piece = 0;
        for (const SlicePiece& p : NineSlice(rect, sprite->width, sprite->height, image.sliceBorder()))
            drawPiece({p.srcX, p.srcY, p.srcW, p.srcH}, p.dst, ++piece);
        return;
    }
    // Sliced images have returned by now, so a slice border takes precedence over a kept aspect.
    if (image.preserveAspect()) rect = FitAspect(rect, t.pivot(), sprite->width, sprite->height);
    drawPiece({}, rect, 0);
}

void SceneRenderer::DrawStroke(const LineRenderer& line, const Affine2& localToPixel, const Affine2& worldToPixel,
                               float scale, float alpha) {
    if (line.positionCount() < 2) return;
    // World points skip the object's own position, turn and scale but still get the canvas scale.
    const Affine2& map = line.useWorldSpace() ? worldToPixel : localToPixel;
    std::vector<Vec2> points;
    points.reserve(line.Positions().size());
    for (const Vec3& p : line.Positions()) points.push_back(map.Apply(p.xy()));
    StrokeStyle style;
    // Points are mapped fully, but widths take the canvas scale alone: a width of 3 at scale 2 is
    // 6 pixels, even on an object enlarged five times.
    style.startWidth = line.startWidth() * scale;
    style.endWidth = line.endWidth() * scale;
    // The vertex counts act as switches; any number above zero rounds the corners or caps.
    style.roundCorners = line.numCornerVertices() > 0;
    style.roundCaps = line.numCapVertices() > 0;
    FillTriangles(m_renderer, StrokeTriangles(points, style), Tinted(line.color(), alpha));
}

void SceneRenderer::DrawParticles(const ParticleSystem& particles, const Affine2& localToPixel,
                                  const Affine2& worldToPixel, float alpha, const SurfaceView& target) {
    if (particles.Particles().empty() || !particles.sprite()) return;
    const SpritePicture picture = m_sprites->Get(*particles.sprite());
    if (!picture) return;
    const Affine2& base = particles.simulateInWorld() ? worldToPixel : localToPixel;
    // One flush is enough for all particles, because nothing is queued between them.
    if (m_transformed && target) SDL_RenderFlush(m_renderer);
    for (const ParticleSystem::Particle& p : particles.Particles()) {
        // Each sparkle shrinks and fades over its life.
        const float life = p.lifetime > 0 ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
        // With a lifetime of 2 and an age of 0.5, life is 0.75, so a size of 8 gives a half side
        // of 3 and the alpha is multiplied by 0.75. A lifetime of zero gives no size and the
        // particle is skipped.
        const float half = p.size * life * 0.5f;
        if (!(half > 0)) continue;
        const Color tint = Tinted(particles.color(), alpha * life);
        // The scale stays at 1 because the size is already in the square's corners; `base` adds
        // the canvas scale and, for local particles, the object's own map.
        const Affine2 map = base * Affine2::FromTRS(p.position.xy(), p.rotation, {1, 1});
        if (m_transformed && target) {
            m_transformed->Draw(target, picture, {}, map, {-half, -half}, {half, half}, tint, {});
            continue;
        }
        TextureDraw draw;
        draw.texture = picture.texture;
        draw.tint = tint;
        DrawTexture(m_renderer, draw, map, {-half, -half}, {half, half});
    }
}

} // namespace eng::sdl
