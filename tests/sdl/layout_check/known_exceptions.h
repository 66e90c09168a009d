#pragma once
// Objects the layout check lets through on purpose, each for one rule and with the reason.
#include <string_view>

namespace layoutcheck {

enum class Rule { Contrast };

// Whether the object at `path` (eng::HierarchyPath) is a known exception to `rule`.
bool IsKnownException(std::string_view path, Rule rule);

} // namespace layoutcheck
