#pragma once
// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case) to a colour; used by scene data
// and by the colour markup of texts.
#include <string_view>

#include "engine/core/math.h"

namespace eng {

// False (and `out` unchanged) for any other form.
bool ParseHexColor(std::string_view text, Color& out);

} // namespace eng
