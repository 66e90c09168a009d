#pragma once
// The two operator texts of 10_3 (the common part lookups are in contents/common/mode_parts.h).
#include <string_view>

namespace eng {
class GameObject;
} // namespace eng

namespace sansu {

// Writes the signs of the pattern into the two operator texts: "＋" and "－" for
// leftPlus, "－" and "＋" otherwise. A null part is skipped.
void WriteOperatorPattern(eng::GameObject* first, eng::GameObject* second, bool leftPlus, std::string_view who);

} // namespace sansu
