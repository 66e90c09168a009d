// Texts: each shown text is laid out with the real font at the size it is drawn and
// measured against its box; its line breaks must fall between phrases; and its colour,
// blended by its opacity, is compared with the pixels drawn behind it up to that point
// of the draw order (texts beneath it left out). Behind each run the pixels of its em
// band are sampled on a grid, and the ratio that nine in ten of them reach must meet the
// threshold, so that an outline or a highlight under one corner does not decide it.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/runtime.h"
#include "engine/headless/headless_app.h"
#include "engine/headless/object_paths.h"
#include "engine/sdl/draw_geometry.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/text_renderer.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdl/layout_check/contrast.h"
#include "sdl/layout_check/frame_checks.h"
#include "sdl/layout_check/known_exceptions.h"
#include "sdl/layout_check/motion.h"

namespace layoutcheck {
namespace {

using eng::sdl::LaidOutLine;
using eng::sdl::LineEnd;
using eng::sdl::TextBlock;

// Slack for both width and height: a box 300 px wide accepts a line of 302 but not of 303.
constexpr float kOverflowTolerancePixels = 2;
constexpr float kSampledShare = 0.9f; // of the pixels behind a run that must reach the ratio
// Runs fainter than this are not judged for contrast; fit and line breaks are still checked.
constexpr float kInvisibleAlpha = 0.05f;
// An image drawn later at this opacity or more can hide a text from the contrast check.
constexpr float kCoveringAlpha = 0.5f;

// Starts inside out, so the first Add sets all four sides and a box given no points reads as
// empty.
struct PixelBox {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    void Add(eng::Vec2 p) {
        minX = std::min(minX, p.x), minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    }
    bool Empty() const { return maxX < minX; }
    bool Contains(eng::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

struct SeenText {
    // Position in the draw order; the search for covering images starts just after it.
    size_t drawIndex = 0;
    eng::GameObject* object = nullptr;
    std::string path;
    TextBlock block;
    PixelBox ink;               // pixels of the em bands of all runs, on the screen
    // Stays at 1e9 when no run was judged, and so passes whatever ratio is required.
    float worstRatio = 1e9f;    // over the runs
    float required = 0;
    std::string worstRun;
};

std::string LineText(const LaidOutLine& line) {
    std::string text;
    for (const auto& run : line.runs) text += run.text;
    return text;
}

std::string Pixels(float v) { return std::to_string(static_cast<int>(std::lround(v))) + " px"; }

std::string Ratio(float v) {
    std::ostringstream os;
    os.precision(2);
    os << std::fixed << v << ":1";
    return os.str();
}

// The pixel box of an object's rectangle on the screen.
PixelBox ObjectPixels(eng::Runtime& runtime, const eng::DrawEntry& entry) {
    // All four corners are mapped, because two opposite ones do not span the screen box of a
    // rotated rectangle.
    const eng::Transform& t = entry.object->transform();
    const eng::Affine2 map = eng::sdl::LocalToPixel(t.LocalToWorld(), runtime.screen().ScaleFactor(entry.match),
                                                    runtime.screen().SizePixels());
    PixelBox box;
    for (eng::Vec2 c : {t.RectMin(), t.RectMax(), eng::Vec2{t.RectMin().x, t.RectMax().y},
                        eng::Vec2{t.RectMax().x, t.RectMin().y}})
        box.Add(map.Apply(c));
    return box;
}

// Measures one text where the draw order reaches it: the frame holds what lies behind it.
class TextSampler {
public:
    // `order` is the draw order the renderer walks.
    TextSampler(eng::Runtime& runtime, eng::sdl::SceneRenderer& renderer, eng::sdl::OffscreenTarget& target,
                const std::vector<eng::DrawEntry>& order)
        : m_runtime(runtime), m_renderer(renderer), m_target(target), m_order(order) {}

    // Visits must come in draw order: the cursor only moves forward, so an entry before it would
    // not be found again. It stays on the match rather than stepping past it.
    void Visit(const eng::DrawEntry& entry, const eng::Text& text) {
        while (m_cursor < m_order.size() && m_order[m_cursor].object != entry.object) ++m_cursor;
        SeenText seen;
        seen.drawIndex = m_cursor;
        seen.object = entry.object;
        seen.path = eng::HierarchyPath(*entry.object);
        // A text that cannot be laid out, or has no lines, gets no check at all. The later checks
        // rely on there being at least one line.
        if (!m_renderer.LayOutText(m_runtime, entry, text, seen.block) || seen.block.lines.empty()) return;
        // Uses the size the text was laid out at: 39 px needs 4.5, 40 px needs 3.
        seen.required = RequiredRatio(seen.block.pixelSize);
        // Sample reads pixels back, so the drawing done so far has to be in the frame first.
        m_target.Flush();
        Sample(entry, text, seen);
        if (!seen.ink.Empty()) m_seen.push_back(std::move(seen));
    }

    const std::vector<SeenText>& seen() const { return m_seen; }

private:
    // Works through the runs in the block's own pixels, maps each one's band to the screen, and
    // records the joint ink box and the worst ratio with the run that has it.
    void Sample(const eng::DrawEntry& entry, const eng::Text& text, SeenText& seen) {
        const TextBlock& b = seen.block;
        const eng::Transform& t = entry.object->transform();
        const eng::Affine2 map = eng::sdl::LocalToPixel(t.LocalToWorld(), m_runtime.screen().ScaleFactor(entry.match),
                                                        m_runtime.screen().SizePixels());
        eng::sdl::BlockMetrics metrics{b.rectWidth, b.rectHeight, b.lineAdvance, b.glyphHeight,
                                       static_cast<int>(b.lines.size())};
        const float k = b.pixelsPerUnit;
        const float em = static_cast<float>(b.pixelSize);
        const int width = m_target.width(), height = m_target.height();
        for (size_t i = 0; i < b.lines.size(); ++i) {
            const LaidOutLine& line = b.lines[i];
            const eng::Vec2 origin = eng::sdl::LineOrigin(metrics, text.alignment(), static_cast<int>(i), line.width);
            // The em band of the line, a little inset: where the glyphs' ink lies.
            const float top = origin.y + (static_cast<float>(b.glyphHeight) - em) / 2 + em * 0.1f;
            // With a glyph height of 48 and an em of 40, the band starts (48 - 40) / 2 + 4 = 8
            // below the line's origin and ends at 8 + 32 = 40.
            const float bottom = top + em * 0.8f;
            for (const auto& run : line.runs) {
                if (run.width <= 0) continue;
                const float left = origin.x + static_cast<float>(run.x);
                const float right = left + static_cast<float>(run.width);
                PixelBox box;
                // Block pixels count from the top left corner with y down. Dividing by k gives
                // local units, and y is taken off the top edge because local y points up.
                for (float x : {left, right})
                    for (float y : {top, bottom})
                        box.Add(map.Apply({t.RectMin().x + x / k, t.RectMax().y - y / k}));
                // Keeps the samples inside the frame, since the box corners become the pixel
                // coordinates that RunRatio reads.
                box.minX = std::max(box.minX, 0.0f), box.minY = std::max(box.minY, 0.0f);
                box.maxX = std::min(box.maxX, static_cast<float>(width - 1));
                box.maxY = std::min(box.maxY, static_cast<float>(height - 1));
                if (entry.clip) { // a RectMask shows only what lies inside it
                    box.minX = std::max(box.minX, entry.clip->min.x), box.minY = std::max(box.minY, entry.clip->min.y);
                    box.maxX = std::min(box.maxX, entry.clip->max.x), box.maxY = std::min(box.maxY, entry.clip->max.y);
                }
                if (box.Empty()) continue;
                // Added before the contrast filters, so faint and excused runs still keep the text
                // in the list and count towards its centre.
                seen.ink.Add({box.minX, box.minY});
                seen.ink.Add({box.maxX, box.maxY});
                // A run at 0.5 in an entry at 0.08 is drawn at 0.04, which is too faint to judge.
                const float alpha = run.color.a * entry.alpha;
                if (alpha < kInvisibleAlpha || IsKnownContrastException(seen.path, run.color, alpha)) continue;
                const float ratio = RunRatio(box, {run.color.r, run.color.g, run.color.b}, alpha);
                if (ratio < seen.worstRatio) {
                    seen.worstRatio = ratio;
                    seen.worstRun = run.text;
                }
            }
        }
    }

    // Returns the ratio that about nine in ten of the sampled pixels reach or exceed.
    float RunRatio(const PixelBox& box, Rgb color, float alpha) {
        // Limits the grid to about 49 by 13 samples: a band 480 px wide is read every 10 px, one
        // narrower than 48 px at every pixel.
        const float stepX = std::max(1.0f, (box.maxX - box.minX) / 48);
        const float stepY = std::max(1.0f, (box.maxY - box.minY) / 12);
        m_ratios.clear();
        for (float y = box.minY; y <= box.maxY; y += stepY)
            for (float x = box.minX; x <= box.maxX; x += stepX) {
                // The text colour is blended over the same pixel it is then compared with, so
                // fading a run pulls its ratio towards 1.
                const Rgb behind = FromArgb(m_target.PixelAt(static_cast<int>(x), static_cast<int>(y)));
                m_ratios.push_back(ContrastRatio(Over(color, alpha, behind), behind));
            }
        // Without samples the result can never be below the worst ratio so far, so the run is
        // ignored.
        if (m_ratios.empty()) return 1e9f;
        // Of 200 samples the 20 lowest are passed over and the next one decides; with fewer than
        // ten the lowest decides.
        const size_t at = static_cast<size_t>(static_cast<float>(m_ratios.size()) * (1 - kSampledShare));
        // Puts only the wanted value in its sorted place, which is enough here and cheaper than a
        // full sort.
        std::nth_element(m_ratios.begin(), m_ratios.begin() + static_cast<long>(at), m_ratios.end());
        return m_ratios[at];
    }

    eng::Runtime& m_runtime;
    eng::sdl::SceneRenderer& m_renderer;
    eng::sdl::OffscreenTarget& m_target;
    // A reference, so the caller's vector must outlive the sampler and stay unchanged.
    const std::vector<eng::DrawEntry>& m_order;
    size_t m_cursor = 0;
    std::vector<SeenText> m_seen;
    // Kept as a member to reuse its storage from run to run; RunRatio clears it first.
    std::vector<float> m_ratios;
};

// One hard break anywhere is enough for the whole text to count as having its own breaks.
bool HasHardBreak(const TextBlock& block) {
    return std::any_of(block.lines.begin(), block.lines.end(),
                       [](const LaidOutLine& l) { return l.end == LineEnd::HardBreak; });
}

void CheckFit(const SeenText& seen, const std::string& path, std::vector<Finding>& findings) {
    const TextBlock& b = seen.block;
    int widest = 0;
    for (const LaidOutLine& line : b.lines) widest = std::max(widest, line.width);
    if (static_cast<float>(widest) > static_cast<float>(b.rectWidth) + kOverflowTolerancePixels)
        findings.push_back({path, "overflows its box: " + Pixels(static_cast<float>(widest)) + " wide in " +
                                      Pixels(static_cast<float>(b.rectWidth))});
    // The last line needs only its em, not a full advance: three lines with an advance of 50 at 40
    // px need 2 * 50 + 40 = 140.
    const float needed = static_cast<float>(b.lineAdvance) * static_cast<float>(b.lines.size() - 1) +
                         static_cast<float>(b.pixelSize);
    if (needed > static_cast<float>(b.rectHeight) + kOverflowTolerancePixels)
        findings.push_back({path, "overflows its box: " + std::to_string(b.lines.size()) + " lines need " +
                                      Pixels(needed) + " in " + Pixels(static_cast<float>(b.rectHeight))});
}

// A forced break is reported in any text, a break between phrases only in a text that has hard
// breaks of its own.
void CheckBreaks(const SeenText& seen, const std::string& path, std::vector<Finding>& findings) {
    const TextBlock& b = seen.block;
    const bool ownBreaks = HasHardBreak(b);
    // Looks at each line together with the next, so the last line's end is not judged and a single
    // line passes.
    for (size_t i = 0; i + 1 < b.lines.size(); ++i) {
        const LineEnd end = b.lines[i].end;
        const std::string where = "「" + LineText(b.lines[i]) + "／" + LineText(b.lines[i + 1]) + "」";
        if (end == LineEnd::Forced)
            findings.push_back({path, "breaks inside a word: " + where});
        else if (end == LineEnd::Phrase && ownBreaks)
            findings.push_back({path, "breaks where its text has no break: " + where});
    }
}

} // namespace

// Works in two passes. While the renderer draws, each text is measured against the pixels beneath
// it; the results are judged afterwards, because whether a text is covered depends on entries that
// come later in the order.
void CheckTexts(eng::HeadlessApp& app, eng::sdl::SceneRenderer& renderer, eng::sdl::OffscreenTarget& target,
                  std::vector<Finding>& findings) {
    eng::Runtime& runtime = app.runtime();
    // The indices the sampler stores point into this vector, and the search for covering images
    // below walks the same one.
    const std::vector<eng::DrawEntry> order = eng::CollectDrawOrder(runtime);
    TextSampler sampler(runtime, renderer, target, order);
    renderer.DrawBehindTexts(runtime, [&](const eng::DrawEntry& entry, const eng::Text& text) {
        sampler.Visit(entry, text);
    });
    target.Flush();

    for (const SeenText& seen : sampler.seen()) {
        if (InMotion(*seen.object)) continue; // growing, sliding, fading or being typed
        const std::string& path = seen.path;
        CheckFit(seen, path, findings);
        CheckBreaks(seen, path, findings);
        // Being covered excuses a text only from the contrast rule; its fit and breaks have been
        // reported by now.
        if (seen.worstRatio >= seen.required) continue;
        // A text under a picture or a dimmer drawn later is not one the child must read now.
        const eng::Vec2 centre{(seen.ink.minX + seen.ink.maxX) / 2, (seen.ink.minY + seen.ink.maxY) / 2};
        bool covered = false;
        // Starts after the text's own entry, since an image drawn earlier lies behind it and is
        // already in the sampled pixels.
        for (size_t j = seen.drawIndex + 1; j < order.size() && !covered; ++j) {
            const auto* image = order[j].object->GetComponent<eng::Image>();
            // The image's own alpha and its entry's multiply: 0.8 at 0.7 gives 0.56 and covers,
            // 0.8 at 0.5 gives 0.4 and does not. Only the centre of the ink is tested, so an image
            // over one end of the text does not excuse it.
            covered = image && image->color().a * order[j].alpha >= kCoveringAlpha &&
                      ObjectPixels(runtime, order[j]).Contains(centre);
        }
        if (covered) continue;
        findings.push_back({path, "「" + seen.worstRun + "」 stands out " + Ratio(seen.worstRatio) +
                                      " from what lies behind it (" + Ratio(seen.required) + " or more at " +
                                      Pixels(static_cast<float>(seen.block.pixelSize)) + ")"});
    }
}

} // namespace layoutcheck
