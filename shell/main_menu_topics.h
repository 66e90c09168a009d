#pragma once
// The sixteen topics as the main menu names them.
#include <string_view>

namespace sansu {

inline constexpr int kTopicCount = 16;

// "数のきまり" ... "100までの計算": the topic's name on its tile and in the reset question;
// empty outside 1-16.
std::string_view MainMenuTopicName(int topic);

// Topics 3 and 14 have a single content and open it straight from the main menu under the
// cover panel with this title; empty for every other topic.
std::string_view SingleContentCoverTitle(int topic);

// "SelectMainMenuNumber", the topic chosen last; a value outside 1-16 counts as absent and
// gives `whenAbsent`.
int StoredSelectedTopic(int whenAbsent);

} // namespace sansu
