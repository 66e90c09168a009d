#pragma once
// The modes of "Menu10_3ContentsScene", three-number calculations with both signs (L + C - R
// or L - C + R, the pattern drawn per question; the third level from 10 to 15 typed digit by
// digit; then the word problems, each story with its own pattern), and their button classes.
#include "contents/calc/three_number_mode.h"
#include "contents/calc/three_number_stories.h"
#include "contents/calc/three_number_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu10_3ContentsSceneEasyMode final : public CThreeNumberMode {
public:
    CMenu10_3ContentsSceneEasyMode()
        : CThreeNumberMode(ModeLevel::Easy, {ThreeNumberKind::Mixed, ThreeNumberEntry::OnePress, {}}) {}
};

class CMenu10_3ContentsSceneEasyModeButton final : public CModeButton<CMenu10_3ContentsSceneEasyModeButton> {
public:
    CMenu10_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu10_3ContentsSceneNomalMode final : public CThreeNumberMode {
public:
    CMenu10_3ContentsSceneNomalMode()
        : CThreeNumberMode(ModeLevel::Nomal, {ThreeNumberKind::Mixed, ThreeNumberEntry::OnePress, {}}) {}
};

class CMenu10_3ContentsSceneNomalModeButton final : public CModeButton<CMenu10_3ContentsSceneNomalModeButton> {
public:
    CMenu10_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu10_3ContentsSceneDifficultMode final : public CThreeNumberMode {
public:
    CMenu10_3ContentsSceneDifficultMode()
        : CThreeNumberMode(ModeLevel::Difficult, {ThreeNumberKind::Mixed, ThreeNumberEntry::TwoDigit, {15, 9, 9, 20}}) {
    }
};

class CMenu10_3ContentsSceneDifficultModeButton final : public CModeButton<CMenu10_3ContentsSceneDifficultModeButton> {
public:
    CMenu10_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

class CMenu10_3ContentsSceneDifficult1Mode final : public CThreeNumberStoryMode {
public:
    CMenu10_3ContentsSceneDifficult1Mode()
        : CThreeNumberStoryMode(ThreeNumberKind::Mixed, MixedStories(), MixedStoryPatterns()) {}
};

class CMenu10_3ContentsSceneDifficult1ModeButton final
    : public CModeButton<CMenu10_3ContentsSceneDifficult1ModeButton> {
public:
    CMenu10_3ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
