#pragma once
// The modes of "Menu4_3ContentsScene", increase word problems: a story of something that
// grows (some were eaten, then some more: how many in all?), answered as first number,
// second number and sum with the three-box entry, the addends in either order. Sums 2 to
// 5 in level 1 and 5 to 9 in level 2, the content's last. Layout: word_story_mode.h.
#include <span>
#include <string_view>

#include "contents/addsub10/word_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

// The eight stories, one per object-table row.
std::span<const std::string_view> IncreaseStories();

class CMenu4_3ContentsSceneEasyMode final : public CWordStoryMode {
public:
    CMenu4_3ContentsSceneEasyMode();
};

class CMenu4_3ContentsSceneEasyModeButton final : public CModeButton<CMenu4_3ContentsSceneEasyModeButton> {
public:
    CMenu4_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu4_3ContentsSceneNomalMode final : public CWordStoryMode {
public:
    CMenu4_3ContentsSceneNomalMode();
};

class CMenu4_3ContentsSceneNomalModeButton final : public CModeButton<CMenu4_3ContentsSceneNomalModeButton> {
public:
    CMenu4_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

} // namespace sansu
