#pragma once
// The modes of "Menu10_2ContentsScene", three-number subtraction (L - C - R from 3 to 6, 5 to
// 9 and 10 to 14, every answer by one key, the third level with keys up to 12; then the word
// problems), and their button classes. The third level's counter rows for C and R hold 12
// images, as C reaches 11 and R 12 there.
#include "contents/calc/three_number_mode.h"
#include "contents/calc/three_number_stories.h"
#include "contents/calc/three_number_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu10_2ContentsSceneEasyMode final : public CThreeNumberMode {
public:
    CMenu10_2ContentsSceneEasyMode()
        : CThreeNumberMode(ModeLevel::Easy, {ThreeNumberKind::Subtraction, ThreeNumberEntry::OnePress, {}}) {}
};

class CMenu10_2ContentsSceneEasyModeButton final : public CModeButton<CMenu10_2ContentsSceneEasyModeButton> {
public:
    CMenu10_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu10_2ContentsSceneNomalMode final : public CThreeNumberMode {
public:
    CMenu10_2ContentsSceneNomalMode()
        : CThreeNumberMode(ModeLevel::Nomal, {ThreeNumberKind::Subtraction, ThreeNumberEntry::OnePress, {}}) {}
};

class CMenu10_2ContentsSceneNomalModeButton final : public CModeButton<CMenu10_2ContentsSceneNomalModeButton> {
public:
    CMenu10_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu10_2ContentsSceneDifficultMode final : public CThreeNumberMode {
public:
    CMenu10_2ContentsSceneDifficultMode()
        : CThreeNumberMode(ModeLevel::Difficult,
                           {ThreeNumberKind::Subtraction, ThreeNumberEntry::OnePress, {15, 12, 12, 20}}) {}
};

class CMenu10_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu10_2ContentsSceneDifficultModeButton> {
public:
    CMenu10_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

class CMenu10_2ContentsSceneDifficult1Mode final : public CThreeNumberStoryMode {
public:
    CMenu10_2ContentsSceneDifficult1Mode()
        : CThreeNumberStoryMode(ThreeNumberKind::Subtraction, SubtractionStories(), {}) {}
};

class CMenu10_2ContentsSceneDifficult1ModeButton final
    : public CModeButton<CMenu10_2ContentsSceneDifficult1ModeButton> {
public:
    CMenu10_2ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
