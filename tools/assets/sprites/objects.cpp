// Drawn pictures of things: marks, counters, stationery, blocks, area figures, badges,
// and the app icon.
#include "tools/assets/sprites/pictures.hpp"
#include "tools/assets/sprites/resample.hpp"
#include "tools/assets/sprites/style.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace sprites::objects {

using namespace sprites::style;

// Nothing is filled in, so the result depends on a new Image starting out fully transparent, as do
// the unpainted margins of the other pictures.
Image empty() { return Image(128, 128); }

Image star() {
    Image image(256, 256);
    const Vec2 centre{128, 136};
    const float rounding = 12;
    // The bare star is made smaller to leave room for the 12 px that grow adds all round: 118 - 12
    // * 1.6 gives an outer radius of 98.8 and an inner one of 49.4.
    const float outer = 118 - rounding * 1.6f;
    const Shape shape = grow(sprites::star(centre, outer, outer * 0.5f, 5), rounding);
    fill(image, shape, Colour::hex(0xF0A500));
    // The face is the same shape shrunk by 7 px, so the darker gold filled before it stays visible
    // as a rim.
    const Shape face = grow(shape, -7);
    fill(image, face, radial_gradient({110, 100}, 130, Colour::hex(0xFFEB7A), Colour::hex(0xFFBE1A)));
    // The highlight keeps 18 px inside the face and is cut off at y = 112, so that only the upper
    // part of the star is lit.
    fill_soft(image, intersect(grow(face, -18), rounded_rect(0, 0, 256, 112, 0)), style::white.with_alpha(0.28f), 6);
    return image;
}

Image circle_mark() {
    Image image(256, 256);
    // The band is centred on the circle's edge, so it runs from radius 82 to 118 and ends 10 px
    // short of the canvas border. The lighter band that follows covers only radius 93 to 107 and
    // has to be painted second.
    fill(image, outline(circle({128, 128}, 100), 36), Colour::hex(0xFF4F6D));
    fill(image, outline(circle({128, 128}, 100), 14), Colour::hex(0xFF7E95, 0.6f));
    return image;
}

Image cross_mark() {
    Image image(256, 256);
    const Colour blue_mark = Colour::hex(0x3C8CFF);
    // The round ends add 20 px beyond the end points, so the cross spans 32 to 224 on both axes.
    // Both strokes share one opaque colour, which hides their crossing.
    fill(image, capsule({52, 52}, {204, 204}, 20), blue_mark);
    fill(image, capsule({204, 52}, {52, 204}, 20), blue_mark);
    return image;
}

namespace {

// Draws parts laid out along a horizontal axis, then turned by `degrees` about the centre.
void draw_turned(Image& image, const Shape& shape, Colour colour, float degrees) {
    // The pivot is the middle of the canvas, (64, 64) for a 128 px icon. Parts must be laid out
    // around that point, or the turn shifts them off centre.
    const Vec2 centre{static_cast<float>(image.width()) / 2, static_cast<float>(image.height()) / 2};
    fill(image, rotate(shape, centre, degrees), colour);
}

} // namespace

Image pencil_icon() {
    // Laid out pointing left across the canvas centre, then turned so the tip points down-left.
    Image image(128, 128);
    // Positive angles turn clockwise, so -45 swings the left-pointing tip downwards. The tip at x
    // = -6 and the far end at x = 134 lie outside the canvas before the turn, but are 70 px from
    // the centre and land inside along the diagonal.
    const float turn = -45;
    const float top = 46, bottom = 82;
    // The parts overlap slightly and later ones cover earlier ones: the band hides the eraser's
    // rounded inner end, and the body reaches 2 px into the band, so no gap opens at the joins.
    draw_turned(image, rounded_rect(108, top, 134, bottom, 9), Colour::hex(0xFF8FAB), turn);      // eraser end
    draw_turned(image, rounded_rect(98, top, 112, bottom, 1), Colour::hex(0xB9C3CC), turn);       // metal band
    draw_turned(image, rounded_rect(32, top, 100, bottom, 1), Colour::hex(0xFFC933), turn);       // body
    draw_turned(image, rounded_rect(32, 58, 100, 70, 1), Colour::hex(0xF2A900), turn);            // facet
    draw_turned(image, polygon({{33, top}, {33, bottom}, {-6, 64}}), Colour::hex(0xF6D5A8), turn); // wood
    // Shares the wood's tip point at (-6, 64) and is filled last so that it covers the wood there.
    draw_turned(image, polygon({{8, 55}, {8, 73}, {-6, 64}}), style::ink, turn);                   // lead
    return image;
}

Image eraser_icon() {
    Image image(128, 128);
    const float turn = -30;
    draw_turned(image, rounded_rect(8, 36, 120, 92, 12), Colour::hex(0xFFB3C6), turn);   // rubber
    // The sleeve stands 2 px proud of the rubber at the top, bottom and right, so it looks wrapped
    // around it. It starts at x = 52, which leaves 44 px of rubber showing.
    draw_turned(image, rounded_rect(52, 34, 122, 94, 7), Colour::hex(0x4FA8F0), turn);   // paper sleeve
    draw_turned(image, rounded_rect(52, 57, 122, 71, 0), style::white.with_alpha(0.85f), turn);
    return image;
}

Image leaf() {
    Image image(256, 256);
    const Vec2 centre{128, 128};
    // A lens of two circles, turned to lie diagonally, with a short stem.
    const Shape blade = intersect(circle({128, 128 + 70}, 120), circle({128, 128 - 70}, 120));
    // The two circles overlap from y = 78 to 178 and about 97.5 px to each side of the centre,
    // which is the lens before it shrinks by 2 px and turns.
    const Shape lens = rotate(grow(intersect(blade, rounded_rect(10, 0, 246, 256, 0)), -2), centre, 45);
    const Colour green_leaf = Colour::hex(0x58B947);
    // The stem starts at x = 214, inside the lens, and is filled first so that the blade covers
    // the joint. It needs the same turn about the same centre to stay in line with the blade.
    fill(image, rotate(capsule({214, 128}, {248, 128}, 6), centre, 45), green_leaf.scaled(0.75f));
    fill(image, lens, green_leaf.scaled(0.8f));
    fill(image, grow(lens, -7), radial_gradient({100, 90}, 200, Colour::hex(0x8FDB6E), green_leaf));
    // Veins, kept inside the blade.
    Shape veins = capsule({58, 128}, {206, 128}, 3.5f);
    for (int i = 0; i < 4; ++i) {
        // Side veins leave the midrib at x = 92, 122, 152 and 182 with spreads of 40, 33, 26 and
        // 19, so they shorten towards the stem. The first pair ends at (68, 88) and (68, 168).
        const float x = 92 + 30 * static_cast<float>(i);
        const float spread = 40 - 7 * static_cast<float>(i);
        veins = unite(veins, capsule({x, 128}, {x - 24, 128 - spread}, 2.5f));
        veins = unite(veins, capsule({x, 128}, {x - 24, 128 + spread}, 2.5f));
    }
    // The veins are turned here, while the lens already is. Shrinking the lens by 12 px keeps the
    // veins 5 px inside the lighter face.
    fill(image, intersect(rotate(veins, centre, 45), grow(lens, -12)), Colour::hex(0xD8F5C4, 0.85f));
    return image;
}

Image block_red() {
    Image image(128, 128);
    const Colour base = Colour::hex(0xF0504A);
    fill(image, rounded_rect(4, 4, 124, 124, 18), base.scaled(0.72f));
    // The face stops at 116 while the darker body under it reaches 124, which leaves an 8 px
    // shaded edge on the right and bottom.
    fill(image, rounded_rect(4, 4, 116, 116, 16), base);
    // A lighter L along the top and left, 14 px wide with slanted ends. Its inner edges at 24 meet
    // the centre panel filled next.
    fill(image, polygon({{10, 10}, {110, 10}, {96, 24}, {24, 24}, {24, 96}, {10, 110}}), base.scaled(1.25f));
    fill(image, rounded_rect(24, 24, 96, 96, 6), vertical_gradient(24, 96, base.scaled(1.05f), base));
    return image;
}

namespace {

// Figures of unit squares, one row string per line; '#' is a square.
// Every figure fits 5 x 4 squares, so all share one canvas and one scale.
const std::array<std::vector<std::string_view>, 11> area_shapes{{
    {"###", "###"},                          // 6
    {"###.", "####"},                        // 7
    {"####", "####"},                        // 8
    {"###", "###", "###"},                   // 9
    {"#####", "#####"},                      // 10
    {"####", "####", "###."},                // 11
    {"####", "####", "####"},                // 12
    {"#####", "#####", "###.."},             // 13
    {"####.", "#####", "#####"},             // 14
    {"#####", "#####", "#####"},             // 15
    {"####", "####", "####", "####"},        // 16
}};

} // namespace

Image area_figure(int area) {
    // The canvas is 256 x 208 whatever the area, so figures keep the same scale when shown side by
    // side.
    constexpr int cell = 48, columns = 5, rows = 4, margin = 8;
    Image image(columns * cell + 2 * margin, rows * cell + 2 * margin);
    // This must come before the lookup, because area - 6 is the array index. Other areas give a
    // blank canvas of the usual size.
    if (area < 6 || area > 16) return image;
    const auto& shape = area_shapes[static_cast<std::size_t>(area - 6)];
    const int shape_rows = static_cast<int>(shape.size());
    int shape_columns = 0;
    for (auto row : shape) shape_columns = std::max(shape_columns, static_cast<int>(row.size()));
    // Centres the figure by its widest row and row count. Area 7 has 4 columns and 2 rows, so left
    // is (256 - 192) / 2 = 32 and top is (208 - 96) / 2 = 56.
    const float left = static_cast<float>(image.width() - shape_columns * cell) / 2;
    const float top = static_cast<float>(image.height() - shape_rows * cell) / 2;
    const Colour face = Colour::hex(0xFFD57A);
    const Colour line = Colour::hex(0xE08A1E);
    for (int r = 0; r < shape_rows; ++r)
        for (int c = 0; c < static_cast<int>(shape[static_cast<std::size_t>(r)].size()); ++c) {
            if (shape[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != '#') continue;
            const float x = left + static_cast<float>(c * cell);
            const float y = top + static_cast<float>(r * cell);
            // The whole cell gets the line colour and the face is inset by 3 px, so the border is
            // 3 px at the figure's outside and 6 px between neighbouring squares.
            fill(image, rounded_rect(x, y, x + cell, y + cell, 0), line);
            fill(image, rounded_rect(x + 3, y + 3, x + cell - 3, y + cell - 3, 3), face);
        }
    return image;
}

std::optional<Image> menu_badge(int number, const Font& numeral_font, std::string& error) {
    static const std::array<Colour, 4> colours{green, orange, pink, blue};
    Image image(160, 160);
    // Numbers start at 1: 1 to 4 take the colours in order and 5 starts again with the first. A
    // number below 1 would give a negative remainder and an index outside the array.
    raised_circle(image, {80, 80}, 78, colours[static_cast<std::size_t>((number - 1) % 4)], 9);
    const auto numeral = numeral_font.render(std::to_string(number), style::white, error);
    if (!numeral) return std::nullopt;
    // Cropping to the visible pixels makes the centring follow the numeral itself and not any
    // blank margin around the rendered text.
    const auto bounds = visible_bounds(*numeral);
    if (!bounds) {
        error = "numeral " + std::to_string(number) + " has no visible pixel";
        return std::nullopt;
    }
    const Image glyph = crop(*numeral, *bounds);
    // The lip pushes the face's centre up by 4.5 px to y = 75.5, hence 151 and not 160. A glyph 71
    // px high starts at y = 40.
    composite(image, glyph, (160 - glyph.width()) / 2, (151 - glyph.height()) / 2);
    return image;
}

std::optional<Image> app_icon(const Font& numeral_font, std::string& error) {
    constexpr int size = 512;
    Image image(size, size);
    // The tile fills the icon grid's square less a margin, as desktop icons do.
    raised_box(image, 32, 40, 480, 480, 104, orange, 22);
    // White numerals over a shadow in the tile's lip colour, so that they stand out.
    const auto sum = numeral_font.render("1+2", style::white, error);
    // The shadow is rendered only if the first render worked, so the error text of a failed first
    // render is kept.
    const auto shadow = sum ? numeral_font.render("1+2", lip_of(orange), error) : std::nullopt;
    if (!sum || !shadow) return std::nullopt;
    const auto bounds = visible_bounds(*sum);
    if (!bounds) {
        error = "the icon's numerals have no visible pixel";
        return std::nullopt;
    }
    const Image glyphs = crop(*sum, *bounds);
    // Fits the numerals into 340 x 200 without distorting them. A 170 x 80 crop gets min(2, 2.5) =
    // 2 and becomes 340 x 160.
    const float scale = std::min(340.0f / static_cast<float>(glyphs.width()), 200.0f / static_cast<float>(glyphs.height()));
    const int w = static_cast<int>(std::lround(static_cast<float>(glyphs.width()) * scale));
    const int h = static_cast<int>(std::lround(static_cast<float>(glyphs.height()) * scale));
    // The tile's face is 418 px high, from 40 to 458, because the lip takes the last 22. The
    // numerals sit 12 px below its middle.
    const int left = (size - w) / 2, top = 40 + (418 - h) / 2 + 12;
    // The shadow is cropped with the bounds of the white text so that both line up, which relies
    // on both renders having the same layout. It goes first and 10 px lower, so the numerals cover
    // all but its lower edge.
    composite(image, resize(crop(*shadow, *bounds), w, h), left, top + 10);
    composite(image, resize(glyphs, w, h), left, top);
    // Painted last so that the star overlaps the tile's top right corner, covering x from 316 to
    // 484 and y from 0 to 168.
    composite(image, resize(star(), 168, 168), size - 196, 0);
    return image;
}

} // namespace sprites::objects
