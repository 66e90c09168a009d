// The shared look of the user-interface kit: palette and the rounded,
// softly lipped bodies that buttons, keys and tiles are made of.
#pragma once

#include "tools/assets/sprites/draw.hpp"

namespace sprites::style {

// Pastel-but-clear base colours.
inline const Colour blue = Colour::hex(0x4FA8F0);
inline const Colour green = Colour::hex(0x5CC86B);
inline const Colour orange = Colour::hex(0xFFA53D);
inline const Colour pink = Colour::hex(0xFF7FAE);
inline const Colour yellow = Colour::hex(0xFFD23F);
inline const Colour red = Colour::hex(0xF25C54);
inline const Colour purple = Colour::hex(0xA98BEA);
inline const Colour gold = Colour::hex(0xFFC933);
inline const Colour white = Colour::hex(0xFFFFFF);
inline const Colour ink = Colour::hex(0x4A4F5C);       // dark text-like lines
inline const Colour soft_grey = Colour::hex(0xB8C2CC); // borders
inline const Colour pale_grey = Colour::hex(0xD9DFE6); // off states

// Deeper faces for buttons that carry white labels: 3.5:1 or more against white, so a
// child reads the label at a glance. Grey is the face of a locked button (4.5:1).
inline const Colour button_blue = Colour::hex(0x2B7FCC);
inline const Colour button_green = Colour::hex(0x23903F);
inline const Colour button_orange = Colour::hex(0xD45F00);
inline const Colour button_pink = Colour::hex(0xD93D72);
inline const Colour button_red = Colour::hex(0xD63C3C);
inline const Colour button_purple = Colour::hex(0x7E57C2);
inline const Colour button_grey = Colour::hex(0x6E7884);

// The darker rim shown under a raised body.
Colour lip_of(Colour base);

// A rounded body filling the box: a darker lip along the bottom edge,
// a faint gradient and a soft highlight at the top.
void raised_box(Image& image, float left, float top, float right, float bottom, float radius, Colour base,
                float lip = 8.0f);
void raised_circle(Image& image, Vec2 centre, float radius, Colour base, float lip = 8.0f);

} // namespace sprites::style
