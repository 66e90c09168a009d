#pragma once
// The word-problem templates of the three-number contents: seven stories each, one per
// thing of the object table's first seven rows, and 10_3's pattern per story.
#include <span>
#include <string_view>

#include "contents/calc/three_number_story_mode.h"

namespace sansu {

std::span<const std::string_view> AdditionStories();    // 10_1
std::span<const std::string_view> SubtractionStories(); // 10_2
std::span<const std::string_view> MixedStories();       // 10_3
// 10_3: true = L ＋ C － R, false = L － C ＋ R, in story order.
std::span<const bool> MixedStoryPatterns();

} // namespace sansu
