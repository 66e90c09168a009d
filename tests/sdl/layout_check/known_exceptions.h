#pragma once
// Texts the contrast rule lets through on purpose: colours and fades that are part of the
// app's own texts and animations and stay as they are (the colour markup of a sentence, a
// fixed dimming), each listed by object path and colour, with the reason.
#include <string_view>

#include "engine/core/math.h"

namespace layoutcheck {

// Whether a run of `color` (its own alpha ignored) drawn at `alpha` (the colour's alpha
// times its opacity groups') in the text at `path` (eng::HierarchyPath) is a known
// exception to the contrast rule.
bool IsKnownContrastException(std::string_view path, eng::Color color, float alpha);

} // namespace layoutcheck
