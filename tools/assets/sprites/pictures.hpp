// Every drawn picture of the app, one function each.
#pragma once

#include "tools/assets/sprites/image.hpp"
#include "tools/assets/sprites/sdl_io.hpp"

#include <optional>
#include <string>

namespace sprites::ui {

Image button(Colour base);       // 320 x 120 rounded button
Image round_button(Colour base); // 160 x 160
Image key();                     // 140 x 140 number-key face
Image box(bool selected);        // 160 x 160 answer box
Image panel();                   // 600 x 400
Image dialog();                  // 640 x 520
Image white_pixel();             // 4 x 4 opaque white
Image background();              // 750 x 1334 menu background
Image background_exercise();     // 750 x 1334 exercise background
Image star_slot();               // 128 x 128
Image lock();                    // 128 x 128
Image cleared();                 // 128 x 128 medal
Image dot(bool on);              // 32 x 32 page dot
Image arrow(bool pointing_right); // 120 x 120
Image trace_arrow();               // 120 x 120, pointing right
Image back();                    // 120 x 120
Image rays();                    // 1024 x 1024
Image sparkle();                 // 64 x 64
Image tile();                    // 320 x 360
Image ribbon();                  // 600 x 140
Image gear();                    // 120 x 120
Image reset();                   // 100 x 100
Image counter_dot();             // 64 x 64
Image box_fill();                // 160 x 160, the answer box's shape in plain white (tinted highlights)
Image ten_bar();                 // 64 x 320

} // namespace sprites::ui

namespace sprites::objects {

Image empty();                  // fully transparent
Image star();                   // gold star
Image circle_mark();            // red "right" circle
Image cross_mark();             // blue "wrong" cross
Image pencil_icon();
Image eraser_icon();
Image leaf();                   // a green leaf
Image block_red();
// Containers of the volume comparison.
Image cup();                    // 128 x 156 glass with water
Image bottle();                 // 128 x 256 plastic drink bottle
Image kettle();                 // 256 x 220 kettle
// A figure of `area` unit squares (6 to 16), all figures drawn at one scale.
Image area_figure(int area);
// The icon of sub-menu item `number`: a coloured badge with its numeral.
std::optional<Image> menu_badge(int number, const Font& numeral_font, std::string& error);
// The app's own icon, 512 x 512: an orange tile with "1+2" and a gold star.
std::optional<Image> app_icon(const Font& numeral_font, std::string& error);

} // namespace sprites::objects
