#pragma once
// Software rendering of sprites: the software renderer is fast only when it copies a
// picture one to one without colour changes, so each scaled, rotated or tinted sprite
// is drawn from a copy made at its final size (see resample.h) and kept while it is in
// use. Moving a sprite reuses its copy; copies unused for a while are dropped, and their
// total size is bounded. When the renderer draws into a surface we hold, the copies are
// run-length encoded surfaces blitted onto it directly: opaque runs are copied and
// transparent ones skipped, several times faster than blending every pixel.
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/math.h"
#include "engine/sdl/render_primitives.h"
#include "engine/sdl/sdl_handles.h"
#include "engine/sdl/sprite_textures.h"

namespace eng::sdl {

class TransformedSpriteCache {
public:
    static constexpr int64_t kIdleFrames = 600;
    static constexpr size_t kMaxBytes = size_t{128} << 20;

    // Both non-owning; `target` is the surface `renderer` draws into, or null.
    TransformedSpriteCache(SDL_Renderer* renderer, SDL_Surface* target) : m_renderer(renderer), m_target(target) {}
    ~TransformedSpriteCache() = default;
    TransformedSpriteCache(const TransformedSpriteCache&) = delete;
    TransformedSpriteCache& operator=(const TransformedSpriteCache&) = delete;

    // Draws `region` of the picture (whole when empty) on the local rectangle. False
    // when this path cannot draw it (no pixels kept, or far too large): the caller then
    // draws it directly.
    bool Draw(const SpritePicture& picture, SourceRect region, const Affine2& localToPixel, Vec2 localMin,
              Vec2 localMax, Color tint);
    void EndFrame();

    size_t Count() const { return m_entries.size(); }
    size_t Bytes() const { return m_bytes; }

private:
    // picture, region x y w h, map a b c d (1/4096 steps), tint
    using Key = std::tuple<uint64_t, int, int, int, int, int32_t, int32_t, int32_t, int32_t, uint32_t>;
    struct Entry {
        TexturePtr texture; // drawn through the renderer
        SurfacePtr surface; // blitted onto the target
        int originX = 0, originY = 0, width = 0, height = 0;
        bool opaque = false;
        bool tooLarge = false;
        size_t bytes = 0;
        int64_t lastUsed = 0;
    };
    const Entry* Find(const Key& key, const SpritePicture& picture, SourceRect region, float a, float b, float c,
                      float d, Color tint);
    void Evict();

    bool Visible(const Entry& entry) const { return entry.texture || entry.surface; }

    SDL_Renderer* m_renderer;
    SDL_Surface* m_target;
    std::map<Key, Entry> m_entries;
    size_t m_bytes = 0;
    int64_t m_frame = 0;
};

} // namespace eng::sdl
