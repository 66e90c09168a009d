#pragma once
// The levels 1 and 2 of "Menu6_3ContentsScene", difference word problems: two kinds of
// things with their counts (りんごが　7こ, いちごが　3こ: how many more apples?), answered
// as larger count, smaller count and difference, in this order only, with the three-box
// entry. Larger counts 2 to 5 and 5 to 9. Layout: word_story_mode.h. Level 3 is the
// more-or-fewer question (menu6_3_difficult_mode.h).
#include <span>
#include <string_view>

#include "contents/addsub10/word_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

// The seven stories, one per row of the pair table.
std::span<const std::string_view> DifferenceStories();

class CMenu6_3ContentsSceneEasyMode final : public CWordStoryMode {
public:
    CMenu6_3ContentsSceneEasyMode();
};

class CMenu6_3ContentsSceneEasyModeButton final : public CModeButton<CMenu6_3ContentsSceneEasyModeButton> {
public:
    CMenu6_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu6_3ContentsSceneNomalMode final : public CWordStoryMode {
public:
    CMenu6_3ContentsSceneNomalMode();
};

class CMenu6_3ContentsSceneNomalModeButton final : public CModeButton<CMenu6_3ContentsSceneNomalModeButton> {
public:
    CMenu6_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

} // namespace sansu
