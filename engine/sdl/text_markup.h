#pragma once
// Colour markup of text fields: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color> (hex
// digits in either case, tags may nest), and line breaks ("\r\n", "\n" or a lone "\r").
// A tag that is not one of these is shown as written; a stray </color> is dropped; a tag
// left open colours the text to its end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng::sdl {

// A piece of one line in one colour. Never holds a line break; always valid UTF-8.
struct MarkupRun {
    std::string text;
    Color color;
    bool operator==(const MarkupRun&) const = default;
};

using MarkupLine = std::vector<MarkupRun>;

// Splits a text into lines of coloured runs. A tag colour replaces the base colour's
// red, green and blue; its alpha is multiplied by the base alpha, so fading a text fades
// its marked-up parts too. An empty text gives no lines.
std::vector<MarkupLine> ParseMarkup(std::string_view text, Color baseColor);


} // namespace eng::sdl
