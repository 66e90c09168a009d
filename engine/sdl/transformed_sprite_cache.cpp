/*
 * Decides for each sprite whether to copy its picture's pixels, fill a rectangle, blit a kept copy
 * or sample the picture directly, and carries that out on the target. Draw and Prepare both run
 * through Place, which builds the region-to-pixel map, takes the cheap paths first and then looks
 * up a copy by key. On a miss Place calls MakeCopy if the site is steady and the frame's budget
 * allows, otherwise DrawDirect. Frame numbers tie it together: sites and copies are stamped with
 * m_frame, so EndFrame must be called once after each frame, and copies are dropped only there.
 */
#include "engine/sdl/transformed_sprite_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/sdl/parallel.h"
#include "engine/sdl/picture_levels.h"
#include "engine/sdl/resample.h"
#include "engine/sdl/screen_cover.h"
#include "engine/sdl/transformed_draw.h"

namespace eng::sdl {
namespace {

// Rounds to steps of 1/4096, so maps that differ by less usually share one copy: 0.5 becomes 2048.
// The clamp keeps the product at or below 409,600,000, which fits in 32 bits.
int32_t Quantize(float v) { return static_cast<int32_t>(std::lround(std::clamp(v, -1e5f, 1e5f) * 4096.0f)); }

// Opacity is left out on purpose: it is applied when the copy is blitted, so a fading sprite keeps
// its key and its copy.
uint32_t PackTint(Color c) {
    return (uint32_t{ToByte(c.r)} << 16) | (uint32_t{ToByte(c.g)} << 8) | uint32_t{ToByte(c.b)};
}

// Source pixels one target pixel spans along each source axis: the largest of the two,
// or the smallest.
float SourcePerPixel(const Affine2& m, bool largest = true) {
    // Rows of the inverse tell how fast source x and source y change per target pixel. At half
    // size a and d are 0.5, the inverse holds 2, and the result is 2.
    const float det = m.Determinant();
    // Written as a negated comparison so that NaN also ends here. Callers treat 0 like an enlarged
    // picture: one sample per pixel, level 0.
    if (!(std::fabs(det) > 1e-12f)) return 0;
    const Affine2 inv = m.Inverse();
    const float u = std::sqrt(inv.a * inv.a + inv.c * inv.c), v = std::sqrt(inv.b * inv.b + inv.d * inv.d);
    return largest ? std::max(u, v) : std::min(u, v);
}

// The region's bounding box in the target.
PixelRect BoxOf(const Affine2& m, float w, float h) {
    // The map is affine, so the four mapped corners bound the whole region, also when it is turned
    // or mirrored.
    const float xs[4] = {m.tx, m.tx + m.a * w, m.tx + m.a * w + m.c * h, m.tx + m.c * h};
    const float ys[4] = {m.ty, m.ty + m.b * w, m.ty + m.b * w + m.d * h, m.ty + m.d * h};
    // Converting a float outside the range of int is undefined, hence the clamp first.
    auto whole = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return {whole(std::floor(*std::min_element(xs, xs + 4))), whole(std::floor(*std::min_element(ys, ys + 4))),
            whole(std::ceil(*std::max_element(xs, xs + 4))), whole(std::ceil(*std::max_element(ys, ys + 4)))};
}

// Widened before multiplying: boxes from BoxOf can be two million pixels on a side, whose product
// overflows 32 bits.
int64_t Area(const PixelRect& r) {
    return r.Empty() ? 0 : static_cast<int64_t>(r.x1 - r.x0) * static_cast<int64_t>(r.y1 - r.y0);
}

// Draws big enough to be worth splitting over the worker threads, and into how many
// bands at most: more threads cost more processor time than they save on a busy machine.
constexpr int64_t kParallelPixels = 128 * 1024;
constexpr int kDirectDrawParts = 3;

// A uniform picture's pixel times the tint and opacity.
uint32_t TintedPixel(uint32_t p, Color tint) {
    // Pixels are premultiplied, so colour channels take tint times opacity while alpha takes
    // opacity alone. Opaque white with tint (1, 0.5, 0) and opacity 0.5 gives 0x80804000.
    const float alpha = std::clamp(tint.a, 0.0f, 1.0f);
    auto channel = [&](int shift, float factor) {
        return static_cast<uint32_t>(std::lround(static_cast<float>((p >> shift) & 0xFF) * std::clamp(factor, 0.0f, 1.0f)))
               << shift;
    };
    return channel(24, alpha) | channel(16, tint.r * alpha) | channel(8, tint.g * alpha) | channel(0, tint.b * alpha);
}

// A copy made with one bilinear sample per pixel: for pictures drawn at their size or
// larger, where that is what the resampler would do too, only faster.
ResampledImage SampledCopy(const PremultipliedImage& source, SourceRect region, const Affine2& m, Color tint,
                           bool softEdges) {
    ResampledImage result;
    const float w = static_cast<float>(region.w), h = static_cast<float>(region.h);
    // Corners relative to the region's top left, which stays at 0, so a turned picture reaches
    // into negative coordinates. A region 10 wide and 20 high with a=0, b=1, c=-1, d=0 spans x -20
    // to 0 and y 0 to 10; with the pad the copy is 22 by 12 and its origin is (-21, -1).
    const float xs[4] = {0, m.a * w, m.a * w + m.c * h, m.c * h};
    const float ys[4] = {0, m.b * w, m.b * w + m.d * h, m.d * h};
    const float pad = softEdges ? 1.0f : 0.0f;
    // The 1e-3 absorbs float noise: without it a width of 100.0001 would gain a column that is
    // almost empty.
    const int x0 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4) - pad + 1e-3f));
    const int x1 = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4) + pad - 1e-3f));
    const int y0 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4) - pad + 1e-3f));
    const int y1 = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4) + pad - 1e-3f));
    if (x1 <= x0 || y1 <= y0) return result;
    PremultipliedImage& image = result.image;
    image.width = x1 - x0;
    image.height = y1 - y0;
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
    TransformedDraw draw;
    draw.source = &source;
    draw.regionX = static_cast<float>(region.x);
    draw.regionY = static_cast<float>(region.y);
    draw.regionW = w;
    draw.regionH = h;
    // Shifts the box's top left to pixel (0, 0) of the copy; the origin returned below undoes the
    // shift when the copy is placed.
    draw.map = {m.a, m.b, m.c, m.d, static_cast<float>(-x0), static_cast<float>(-y0)};
    // Full opacity, because the key does not hold alpha and Blit applies it for each draw.
    draw.tint = {tint.r, tint.g, tint.b, 1};
    draw.softEdges = softEdges;
    const SurfaceView view{image.pixels.data(), image.width, image.height, image.width};
    DrawTransformed(draw, view, view.Bounds());
    result.originX = x0;
    result.originY = y0;
    return result;
}

} // namespace

// The key must not be in m_entries yet: emplace would keep the old entry while m_bytes still grew.
// The returned pointer stays valid as other copies are added, since map nodes do not move, and
// lasts until Evict drops the entry.
const TransformedSpriteCache::Entry* TransformedSpriteCache::MakeCopy(const Key& key, const SpritePicture& picture,
                                                                      SourceRect region, const Affine2& m,
                                                                      Color tint, bool sampled) {
    const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    ResampledImage resampled;
    if (sampled) {
        // The translation is dropped so that one copy serves every position.
        resampled = SampledCopy(picture.levels->full().image(), region, {m.a, m.b, m.c, m.d, 0, 0}, tint, !axisAligned);
    } else {
        resampled = Resample({.source = &picture.levels->full().image(),
                              .regionX = region.x,
                              .regionY = region.y,
                              .regionW = region.w,
                              .regionH = region.h,
                              .a = m.a,
                              .b = m.b,
                              .c = m.c,
                              .d = m.d,
                              .tint = tint});
    }
    Entry entry;
    entry.lastUsed = m_frame;
    entry.originX = resampled.originX;
    entry.originY = resampled.originY;
    entry.copy = SpanImage(std::move(resampled.image));
    // Counted before the entry is moved into the map, after which its copy can no longer be relied
    // on for its size.
    m_bytes += entry.copy.bytes();
    return &m_entries.emplace(key, std::move(entry)).first->second;
}

// Expects the map for the full-size picture and rewrites it for the level chosen here.
void TransformedSpriteCache::DrawDirect(const SurfaceView& target, const SpritePicture& picture, SourceRect region,
                                        Affine2 m, Color tint, bool softEdges, const PixelRect& covered) {
    ++m_directDraws;
    // The level whose pixels come closest to the drawn size along the axis shrunk least
    // (a nine-slice edge shrinks along one axis only and keeps its detail along the other).
    const float perPixel = SourcePerPixel(m, false);
    // Rounding the logarithm picks the nearest power of two: 3 source pixels per target pixel has
    // a log2 of 1.58 and asks for level 2.
    const int level = perPixel > 1 ? static_cast<int>(std::lround(std::log2(perPixel))) : 0;
    const PremultipliedImage& source = picture.levels->Level(level);
    // Measured from the level actually returned, separately per axis, so sizes that do not halve
    // evenly still line up. With a scale of 2, regionX 30 becomes 15 and a map factor of 0.3
    // becomes 0.6, landing on the same target pixels.
    const float scale = static_cast<float>(picture.levels->full().width()) / static_cast<float>(source.width);
    const float scaleY = static_cast<float>(picture.levels->full().height()) / static_cast<float>(source.height);
    TransformedDraw draw;
    draw.source = &source;
    draw.regionX = static_cast<float>(region.x) / scale;
    draw.regionY = static_cast<float>(region.y) / scaleY;
    draw.regionW = static_cast<float>(region.w) / scale;
    draw.regionH = static_cast<float>(region.h) / scaleY;
    draw.map = {m.a * scale, m.b * scale, m.c * scaleY, m.d * scaleY, m.tx, m.ty};
    draw.tint = tint;
    draw.softEdges = softEdges;
    // A whole turned picture is drawn only where its visible pixels can land.
    const bool whole = region.x == 0 && region.y == 0 && region.w == picture.levels->full().width() &&
                       region.h == picture.levels->full().height();
    // The radius is measured for the whole picture about its centre, so it cannot serve a partial
    // region. Dividing by the smaller scale and adding a pixel errs towards drawing too much
    // rather than cutting the rim: 100 at scale 2 gives 51.
    if (whole && softEdges) draw.contentRadius = picture.levels->ContentRadius() / std::min(scale, scaleY) + 1.0f;
    for (const PixelRect& bounds : Subtract(TransformedBounds(draw, target.Bounds()), covered)) {
        const int64_t area = static_cast<int64_t>(bounds.x1 - bounds.x0) * (bounds.y1 - bounds.y0);
        const int rows = bounds.y1 - bounds.y0;
        // 512 by 256 pixels just reaches the threshold and is split; 512 by 255 stays on one
        // thread.
        const int parts = area >= kParallelPixels ? std::min({WorkerCount(), rows, kDirectDrawParts}) : 1;
        ParallelFor(rows, parts, [&](int first, int end) {
            // Band rows count from the top of this rectangle, so bounds.y0 is added back.
            DrawTransformed(draw, target, {bounds.x0, bounds.y0 + first, bounds.x1, bounds.y0 + end});
        });
    }
}

void TransformedSpriteCache::Draw(const SurfaceView& target, const SpritePicture& picture, SourceRect region,
                                  const Affine2& localToPixel, Vec2 lo, Vec2 hi, Color tint, Site site,
                                  const PixelRect& covered) {
    Place(target, picture, region, localToPixel, lo, hi, tint, site, true, covered);
}

// For a sprite that needs a copy this also records the site's key and refreshes the copy's last
// use, so a hidden sprite neither goes idle nor looks changed when it is uncovered.
void TransformedSpriteCache::Prepare(const SurfaceView& target, const SpritePicture& picture, SourceRect region,
                                     const Affine2& localToPixel, Vec2 lo, Vec2 hi, Color tint, Site site) {
    Place(target, picture, region, localToPixel, lo, hi, tint, site, false, {});
}

void TransformedSpriteCache::Place(const SurfaceView& target, const SpritePicture& picture, SourceRect region,
                                   const Affine2& localToPixel, Vec2 lo, Vec2 hi, Color tint, Site site, bool draw,
                                   const PixelRect& covered) {
    if (!picture.levels || !target) return;
    const SpanImage& full = picture.levels->full();
    if (region.w <= 0 || region.h <= 0) region = {0, 0, full.width(), full.height()};
    if (region.x < 0 || region.y < 0 || region.x + region.w > full.width() || region.y + region.h > full.height())
        return;
    const unsigned char alpha = ToByte(tint.a);
    if (alpha == 0 || hi.x <= lo.x || hi.y <= lo.y) return;

    // Region pixels (y down) -> local units -> screen pixels.
    const float rw = static_cast<float>(region.w), rh = static_cast<float>(region.h);
    // Flips y, as local y points up and region rows go down. A 64 by 32 region on (0, 0) to (128,
    // 64) gets a=2, d=-2 and ty=64, so row 0 lands at local y 64 and row 32 at 0.
    const Affine2 regionToLocal{(hi.x - lo.x) / rw, 0, 0, -(hi.y - lo.y) / rh, lo.x, hi.y};
    Affine2 m = localToPixel * regionToLocal;
    // NaN or infinity would otherwise reach the conversions to int below.
    if (!std::isfinite(m.a) || !std::isfinite(m.b) || !std::isfinite(m.c) || !std::isfinite(m.d) ||
        !std::isfinite(m.tx) || !std::isfinite(m.ty))
        return;
    const bool axisAligned = std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f;
    int originX = 0, originY = 0;
    if (axisAligned) {
        // The edges land on whole pixels, so neighbouring pieces meet exactly.
        const float left = std::round(m.tx), right = std::round(m.tx + m.a * rw);
        const float top = std::round(m.ty), bottom = std::round(m.ty + m.d * rh);
        // A sprite whose opposite edges round to the same pixel line draws nothing.
        if (left == right || top == bottom || std::fabs(left) > 1e6f || std::fabs(top) > 1e6f) return;
        // The scale is recomputed from the rounded edges: 10.4 to 30.7 becomes 10 to 31, 21 pixels
        // wide. A mirrored sprite keeps its negative factor.
        m = {(right - left) / rw, 0, 0, (bottom - top) / rh, left, top};
        originX = static_cast<int>(left);
        originY = static_cast<int>(top);
        // Exact comparison works here: both sides of the division are whole numbers, so an
        // unscaled sprite gives exactly 1.
        if (m.a == 1.0f && m.d == 1.0f && PackTint(tint) == 0xFFFFFF) {
            if (!draw) return;
            // Already the right size and colour: copied straight from the picture.
            const PixelRect clip =
                target.Bounds().Intersect({originX, originY, originX + region.w, originY + region.h});
            // Blit places the whole picture, so it is shifted back by the region's offset and the
            // clip cuts away the rest.
            full.Blit(target, originX - region.x, originY - region.y, alpha, clip);
            return;
        }
        if (full.uniform()) {
            if (!draw) return;
            // A plain panel: a filled rectangle.
            const PixelRect rect{std::min(originX, static_cast<int>(right)), std::min(originY, static_cast<int>(bottom)),
                                 std::max(originX, static_cast<int>(right)), std::max(originY, static_cast<int>(bottom))};
            FillPixels(target, rect.Intersect(target.Bounds()), TintedPixel(full.uniformPixel(), tint));
            return;
        }
    } else {
        if (std::fabs(m.tx) > 1e6f || std::fabs(m.ty) > 1e6f) return;
        // Only the copy's position is rounded; m keeps its fraction for DrawDirect.
        originX = static_cast<int>(std::lround(m.tx));
        originY = static_cast<int>(std::lround(m.ty));
    }
    const Key key{picture.id, region.x, region.y, region.w, region.h, Quantize(m.a), Quantize(m.b),
                  Quantize(m.c), Quantize(m.d), PackTint(tint)};
    // A place whose transform differs from the last frame's is changing: no copy for it.
    bool changing = site.image == nullptr && !m_settled;
    if (!changing) {
        // A site seen for the first time starts at frame -2, which never equals m_frame - 1, so
        // its first draw counts as steady and may make a copy at once.
        SiteState& state = m_sites[site];
        // If a site has key A in frame 9 and key B in frames 10 and 11, it is changing in frame 10
        // and steady again in 11.
        changing = !m_settled && state.frame == m_frame - 1 && state.key != key;
        state.key = key;
        state.frame = m_frame;
    }

    const Entry* entry = nullptr;
    // A changing site still uses a copy that happens to match.
    if (auto it = m_entries.find(key); it != m_entries.end()) {
        it->second.lastUsed = m_frame;
        entry = &it->second;
    } else if (!changing) {
        // Pictures drawn at their size or larger are copied with one sample per pixel,
        // shrinking ones through the resampler, which averages several.
        const PixelRect box = BoxOf(m, rw, rh);
        const int64_t pixels = Area(box);
        const float perPixel = SourcePerPixel(m);
        const bool sampled = perPixel <= 1.0f + 1e-3f;
        // Samples along each axis. 200 by 100 pixels at 3 source pixels each cost 20,000 * 9 =
        // 180,000, so a second such copy in the same frame exceeds the budget; with one sample per
        // pixel the cost is 5,000.
        const int samples = std::clamp(static_cast<int>(std::ceil(perPixel - 1e-3f)), 1, 4);
        const int64_t work = sampled ? pixels / kSampledCopyCheaper : pixels * samples * samples;
        // A big picture mostly off the screen is drawn straight rather than copied whole.
        const bool mostlyHidden = pixels > Area(target.Bounds()) / 4 && 2 * Area(box.Intersect(target.Bounds())) < pixels;
        // Settling lifts only the budget, not the size or visibility limits. Work above the whole
        // budget, such as 1,100,000 sampled pixels costing 275,000, never fits in an ordinary
        // frame, so that picture is drawn straight each time.
        if (pixels <= kMaxCopyPixels && !mostlyHidden && (m_settled || m_copyWork + work <= kCopyBudget)) {
            m_copyWork += work;
            entry = MakeCopy(key, picture, region, m, tint, sampled);
        }
    }
    // Prepare stops here, after any copy has been made and charged to the budget.
    if (!draw) return;
    if (!entry) {
        DrawDirect(target, picture, region, m, tint, !axisAligned, covered);
        return;
    }
    for (const PixelRect& clip : Subtract(target.Bounds(), covered))
        entry->copy.Blit(target, originX + entry->originX, originY + entry->originY, alpha, clip);
}

void TransformedSpriteCache::EndFrame() {
    // Advanced first, so sites drawn in the frame just finished now match m_frame - 1, which Place
    // tests.
    ++m_frame;
    m_copyWork = 0;
    m_lastDirectDraws = m_directDraws;
    m_directDraws = 0;
    // Forgetting old sites does not alter drawing, as Place compares only with the frame before.
    if (m_frame % 60 == 0) {
        // Places not drawn lately are forgotten.
        for (auto it = m_sites.begin(); it != m_sites.end();)
            it = m_frame - it->second.frame > 2 ? m_sites.erase(it) : std::next(it);
    }
    // The total may pass kMaxBytes during a frame; trimming waits until here, when no Place call
    // still holds an entry.
    if (m_frame % 60 == 0 || m_bytes > kMaxBytes) Evict();
}

void TransformedSpriteCache::Evict() {
    auto drop = [this](std::map<Key, Entry>::iterator it) {
        // Subtracted before the erase, which destroys the copy that knows its size.
        m_bytes -= it->second.copy.bytes();
        return m_entries.erase(it);
    };
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = m_frame - it->second.lastUsed > kIdleFrames ? drop(it) : std::next(it);
    if (m_bytes <= kMaxBytes) return;
    // Still too large: drop the least recently used until it fits.
    std::vector<std::pair<int64_t, Key>> byAge;
    // Keys are copied out because erasing from the map while walking it in age order is not
    // possible.
    byAge.reserve(m_entries.size());
    for (const auto& [key, entry] : m_entries) byAge.emplace_back(entry.lastUsed, key);
    // Oldest first; equal ages fall back to key order.
    std::sort(byAge.begin(), byAge.end());
    for (const auto& [age, key] : byAge) {
        if (m_bytes <= kMaxBytes) break;
        // The lookup cannot fail: each key came from the map and is dropped at most once. Even
        // copies used in the last frame go if the total is still too large.
        drop(m_entries.find(key));
    }
}

} // namespace eng::sdl
