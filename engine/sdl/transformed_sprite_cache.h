#pragma once
// Software rendering of sprites: the software renderer is fast only when it copies a
// picture one to one without colour changes, so each scaled, rotated or tinted sprite
// is drawn from a copy made at its final size (see resample.h) and kept while it is in
// use. Moving a sprite reuses its copy; copies unused for a while are dropped, and their
// total size is bounded.
#include <cstdint>
#include <map>
#include <tuple>

#include "engine/core/math.h"
#include "engine/sdl/render_primitives.h"
#include "engine/sdl/sprite_textures.h"

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace eng::sdl {

class TransformedSpriteCache {
public:
    static constexpr int64_t kIdleFrames = 600;
    static constexpr size_t kMaxBytes = size_t{128} << 20;

    explicit TransformedSpriteCache(SDL_Renderer* renderer) : m_renderer(renderer) {} // non-owning
    ~TransformedSpriteCache();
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
        SDL_Texture* texture = nullptr;
        int originX = 0, originY = 0, width = 0, height = 0;
        bool opaque = false;
        bool tooLarge = false;
        size_t bytes = 0;
        int64_t lastUsed = 0;
    };
    const Entry* Find(const Key& key, const SpritePicture& picture, SourceRect region, float a, float b, float c,
                      float d, Color tint);
    void Evict();

    SDL_Renderer* m_renderer;
    std::map<Key, Entry> m_entries;
    size_t m_bytes = 0;
    int64_t m_frame = 0;
};

} // namespace eng::sdl
