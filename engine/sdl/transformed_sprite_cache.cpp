/*
 * Draws a sprite from a copy resampled to its final scale, rotation and tint. Draw turns the local
 * rectangle into a pixel map, snaps the position to whole pixels and builds a key; Find returns
 * the stored copy for that key or makes one with Resample. The copy is then blitted onto the
 * target surface if there is one, or else rendered as a texture. EndFrame must be called once per
 * drawn frame, because the frame counter it advances is what Evict measures age by.
 */
#include "engine/sdl/transformed_sprite_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/resample.h"

namespace eng::sdl {
namespace {

// Rounding to 1/4096 steps lets maps that differ only by float noise share a copy. The clamp keeps
// the product inside int32: 1e5 * 4096 is 409,600,000.
int32_t Quantize(float v) { return static_cast<int32_t>(std::lround(std::clamp(v, -1e5f, 1e5f) * 4096.0f)); }

// Alpha is left out, so a fading sprite keeps its key; Draw applies alpha as a surface or texture
// modulation instead.
uint32_t PackTint(Color c) {
    return (uint32_t{ToByte(c.r)} << 16) | (uint32_t{ToByte(c.g)} << 8) | uint32_t{ToByte(c.b)};
}

} // namespace

// The returned pointer stays good while other entries are added, since map nodes do not move, but
// not past an Evict that drops the entry. Results that are too large or empty are stored as well,
// so the resampling is not repeated on every draw.
const TransformedSpriteCache::Entry* TransformedSpriteCache::Find(const Key& key, const SpritePicture& picture,
                                                                  SourceRect region, float a, float b, float c,
                                                                  float d, Color tint) {
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        return &it->second;
    }
    ResampleRequest request;
    request.source = picture.pixels;
    request.regionX = region.x;
    request.regionY = region.y;
    request.regionW = region.w;
    request.regionH = region.h;
    request.a = a;
    request.b = b;
    request.c = c;
    request.d = d;
    request.tint = tint;
    ResampledImage resampled = Resample(request);
    Entry entry;
    entry.lastUsed = m_frame;
    entry.originX = resampled.originX;
    entry.originY = resampled.originY;
    entry.width = resampled.image.width;
    entry.height = resampled.image.height;
    entry.opaque = resampled.image.opaque;
    entry.tooLarge = resampled.tooLarge;
    if (entry.width > 0 && entry.height > 0) {
        // This surface only borrows the resampled pixels, at four bytes each and width * 4 per
        // row, so it must not outlive `resampled`.
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(resampled.image.pixels.data(), entry.width,
                                                              entry.height, 32, entry.width * 4,
                                                              SDL_PIXELFORMAT_ARGB8888));
        if (surface && m_target) {
            // A copy that owns its pixels (the resampled ones go away), encoded on first use.
            entry.surface.reset(SDL_ConvertSurface(surface.get(), surface->format, 0));
            if (entry.surface) SDL_SetSurfaceRLE(entry.surface.get(), 1);
        } else if (surface) {
            entry.texture.reset(SDL_CreateTextureFromSurface(m_renderer, surface.get()));
        }
        // Counted from the dimensions, whatever the run-length encoding makes of the pixels. A
        // 1024 x 1024 copy counts as 4 MiB, so 32 of them fill kMaxBytes.
        entry.bytes = static_cast<size_t>(entry.width) * static_cast<size_t>(entry.height) * 4;
    }
    m_bytes += entry.bytes;
    return &m_entries.emplace(key, std::move(entry)).first->second;
}

// True means the sprite is dealt with, including when there is nothing to show; false asks the
// caller to draw it another way.
bool TransformedSpriteCache::Draw(const SpritePicture& picture, SourceRect region, const Affine2& localToPixel,
                                  Vec2 lo, Vec2 hi, Color tint) {
    if (!picture.pixels || !picture.texture) return false;
    if (region.w <= 0 || region.h <= 0) region = {0, 0, picture.pixels->width, picture.pixels->height};
    const unsigned char alpha = ToByte(tint.a);
    if (alpha == 0 || hi.x <= lo.x || hi.y <= lo.y) return true;

    // Region pixels (y down) -> local units -> screen pixels.
    const float rw = static_cast<float>(region.w), rh = static_cast<float>(region.h);
    // Region row 0 lands on hi.y and the last edge on lo.y, hence the negative y scale. For a 100
    // x 50 region on (0,0)-(2,1) the scales are 0.02 and -0.02, with the origin at (0,1).
    const Affine2 regionToLocal{(hi.x - lo.x) / rw, 0, 0, -(hi.y - lo.y) / rh, lo.x, hi.y};
    Affine2 m = localToPixel * regionToLocal;
    int originX = 0, originY = 0;
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f) {
        // Axis-aligned: the edges land on whole pixels, so neighbouring pieces meet exactly.
        const float left = std::round(m.tx), right = std::round(m.tx + m.a * rw);
        // With tx 10.4, scale 1.004 and width 100, the edges 10.4 and 110.8 round to 10 and 111,
        // so the scale becomes 1.01. A mirrored sprite has right < left and keeps its negative
        // scale; one that rounds to zero width or height is skipped.
        const float top = std::round(m.ty), bottom = std::round(m.ty + m.d * rh);
        if (left == right || top == bottom) return true;
        m.a = (right - left) / rw;
        m.d = (bottom - top) / rh;
        originX = static_cast<int>(left);
        originY = static_cast<int>(top);
        if (!m_target && m.a == 1.0f && m.d == 1.0f && PackTint(tint) == 0xFFFFFF) {
            // Already the right size and colour: copy straight from the sprite.
            const SDL_Rect src{region.x, region.y, region.w, region.h};
            const SDL_Rect dst{originX, originY, region.w, region.h};
            // Modulation persists on an SDL texture, so both values are set again before each
            // copy.
            SDL_SetTextureColorMod(picture.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture.texture, alpha);
            SDL_RenderCopy(m_renderer, picture.texture, &src, &dst);
            return true;
        }
    } else {
        // A rotated or skewed sprite is placed to the nearest whole pixel; the fraction is dropped
        // so that movement does not need a new copy.
        originX = static_cast<int>(std::lround(m.tx));
        originY = static_cast<int>(std::lround(m.ty));
    }
    // The position is absent from the key, which is why moving a sprite finds the same copy. It
    // comes back below, when the origin is added to the entry's own offset.
    const Key key{picture.id, region.x, region.y, region.w, region.h, Quantize(m.a), Quantize(m.b),
                  Quantize(m.c), Quantize(m.d), PackTint(tint)};
    const Entry* entry = Find(key, picture, region, m.a, m.b, m.c, m.d, tint);
    if (entry->tooLarge) return false;
    if (!Visible(*entry)) return true; // nothing visible
    // An opaque copy at full alpha covers what is below it, so it can overwrite pixels without
    // blending.
    const SDL_BlendMode blend = entry->opaque && alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_Rect dst{originX + entry->originX, originY + entry->originY, entry->width, entry->height};
    if (SDL_Surface* surface = entry->surface.get()) {
        SDL_RenderFlush(m_renderer); // what was drawn before lies below
        SDL_SetSurfaceBlendMode(surface, blend);
        SDL_SetSurfaceAlphaMod(surface, alpha);
        SDL_BlitSurface(surface, nullptr, m_target, &dst);
        return true;
    }
    SDL_Texture* texture = entry->texture.get();
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureAlphaMod(texture, alpha);
    SDL_RenderCopy(m_renderer, texture, nullptr, &dst);
    return true;
}

void TransformedSpriteCache::EndFrame() {
    ++m_frame;
    // Idle entries are swept every 60 frames; going over the byte limit triggers a sweep at the
    // end of that same frame.
    if (m_frame % 60 == 0 || m_bytes > kMaxBytes) Evict();
}

// Idle entries go first, then the oldest of the rest if the limit is still exceeded. In the
// regular sweeps, a copy last used in frame 100 stays at frame 660 (age 560) and goes at frame 720
// (age 620).
void TransformedSpriteCache::Evict() {
    auto drop = [this](std::map<Key, Entry>::iterator it) {
        // The bytes are subtracted before the erase, which destroys the entry they are read from.
        m_bytes -= it->second.bytes;
        return m_entries.erase(it);
    };
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = m_frame - it->second.lastUsed > kIdleFrames ? drop(it) : std::next(it);
    if (m_bytes <= kMaxBytes) return;
    // Still too large: drop the least recently used until it fits.
    std::vector<std::pair<int64_t, Key>> byAge;
    byAge.reserve(m_entries.size());
    // Keys are copied because erasing an entry destroys the one in the map. Entries of equal age
    // sort by key.
    for (const auto& [key, entry] : m_entries) byAge.emplace_back(entry.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (m_bytes <= kMaxBytes) break;
        drop(m_entries.find(key));
    }
}

} // namespace eng::sdl
