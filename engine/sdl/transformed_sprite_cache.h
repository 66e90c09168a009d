#pragma once
// Software drawing of sprites onto the target surface. A sprite drawn one to one is
// copied from its decoded picture; one that is scaled, turned or tinted is drawn from a
// copy made at its final size (resample.h) and kept while in use, so that moving or
// fading it costs no more than a copy. A sprite whose size, angle or tint changes from
// frame to frame (turning rays, a growing star) is drawn straight from its picture
// instead (transformed_draw.h): no copy is made for a transform that lasts one frame.
// Copies are made within a budget per frame (past it a sprite is drawn straight until a
// later frame has room), copies unused for a while are dropped, and their total size is
// bounded.
#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/core/math.h"
#include "engine/sdl/render_primitives.h"
#include "engine/sdl/span_image.h"
#include "engine/sdl/sprite_textures.h"
#include "engine/sdl/surface_view.h"

namespace eng::sdl {

class TransformedSpriteCache {
public:
    static constexpr int64_t kIdleFrames = 600;
    static constexpr size_t kMaxBytes = size_t{24} << 20;
    // Resampling work (output pixels times samples) spent on new copies in one frame.
    static constexpr int64_t kCopyBudget = 250 * 1000;
    // Copies larger than this many pixels are not made: such pictures are drawn straight.
    static constexpr int64_t kMaxCopyPixels = 1200 * 1000;
    // How much cheaper a copy with one sample per pixel is than one through the resampler.
    static constexpr int64_t kSampledCopyCheaper = 4;

    // Where a sprite is drawn: an image (any stable address) and its nine-slice piece.
    // A null image is a sprite that changes every frame (a particle).
    struct Site {
        const void* image = nullptr;
        int piece = 0;
        bool operator==(const Site& o) const { return image == o.image && piece == o.piece; }
    };

    TransformedSpriteCache() = default;
    TransformedSpriteCache(const TransformedSpriteCache&) = delete;
    TransformedSpriteCache& operator=(const TransformedSpriteCache&) = delete;

    // Draws `region` of the picture (whole when empty) on the local rectangle, leaving out
    // the `covered` pixels (what opaque pictures drawn later will cover).
    void Draw(const SurfaceView& target, const SpritePicture& picture, SourceRect region, const Affine2& localToPixel,
              Vec2 localMin, Vec2 localMax, Color tint, Site site, const PixelRect& covered = {});
    // Makes the copy that drawing the same would need, if the frame's budget allows, and
    // draws nothing: for what a cover hides, so that it shows at once when uncovered.
    void Prepare(const SurfaceView& target, const SpritePicture& picture, SourceRect region,
                 const Affine2& localToPixel, Vec2 localMin, Vec2 localMax, Color tint, Site site);
    void EndFrame();
    // Settled frames (screenshots) make every copy they need, whatever the budget, and
    // treat nothing as changing: they show what the frame shows once all copies are made.
    void SetSettled(bool settled) { m_settled = settled; }

    size_t Count() const { return m_entries.size(); }
    size_t Bytes() const { return m_bytes; }
    // Sprites drawn straight from their pictures in the last finished frame.
    int DirectDraws() const { return m_lastDirectDraws; }

private:
    // picture, region x y w h, map a b c d (1/4096 steps), tint
    using Key = std::tuple<uint64_t, int, int, int, int, int32_t, int32_t, int32_t, int32_t, uint32_t>;
    struct Entry {
        SpanImage copy;
        int originX = 0, originY = 0;
        int64_t lastUsed = 0;
    };
    struct SiteHash {
        size_t operator()(const Site& s) const {
            return std::hash<const void*>()(s.image) ^ (static_cast<size_t>(s.piece) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct SiteState {
        Key key;
        int64_t frame = -2; // never drawn
    };

    void Place(const SurfaceView& target, const SpritePicture& picture, SourceRect region, const Affine2& localToPixel,
               Vec2 localMin, Vec2 localMax, Color tint, Site site, bool draw, const PixelRect& covered);
    const Entry* MakeCopy(const Key& key, const SpritePicture& picture, SourceRect region, const Affine2& m,
                          Color tint, bool sampled);
    void DrawDirect(const SurfaceView& target, const SpritePicture& picture, SourceRect region, Affine2 m,
                    Color tint, bool softEdges, const PixelRect& covered);
    void Evict();

    std::map<Key, Entry> m_entries;
    std::unordered_map<Site, SiteState, SiteHash> m_sites;
    size_t m_bytes = 0;
    int64_t m_frame = 0;
    int64_t m_copyWork = 0; // this frame's
    int m_directDraws = 0, m_lastDirectDraws = 0;
    bool m_settled = false;
};

} // namespace eng::sdl
