#pragma once
// The levels of a level exercise and the names that follow from them: the mode object a
// level's mode lives on ("EasyMode") and that mode's next button ("EasyNextButton").
#include <string>
#include <string_view>

namespace sansu {

enum class ModeLevel { Easy = 1, Nomal = 2, Difficult = 3, Difficult1 = 4 };

// 1 to 4, the level number the progress store keeps.
inline int LevelNumber(ModeLevel level) { return static_cast<int>(level); }

// "EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode".
std::string_view ModeObjectName(ModeLevel level);
// "EasyNextButton", "NomalNextButton", "DifficultNextButton", "Difficult1NextButton".
std::string NextButtonName(ModeLevel level);

} // namespace sansu
