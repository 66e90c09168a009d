#pragma once
// The modes of "Menu14_1ContentsScene" (もの と ひと の かず), word problems answered by
// the whole equation, and their button classes. Level 1 keeps one keypad of 0 to 9 (sums
// 4 to 9); levels 2 and 3 relabel their keypad for every slot (teen sums and differences).
#include "contents/calc/adaptive_keypad_mode.h"
#include "contents/calc/equation_story_mode.h"
#include "contents/common/mode_button.h"

namespace sansu {

class CMenu14_1ContentsSceneEasyMode final : public CEquationStoryMode {
public:
    CMenu14_1ContentsSceneEasyMode() : CEquationStoryMode(ModeLevel::Easy, kEquationLevel1, {10, 10, 20}) {}
};

class CMenu14_1ContentsSceneEasyModeButton final : public CModeButton<CMenu14_1ContentsSceneEasyModeButton> {
public:
    CMenu14_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu14_1ContentsSceneNomalMode final : public CAdaptiveKeypadStoryMode {
public:
    CMenu14_1ContentsSceneNomalMode() : CAdaptiveKeypadStoryMode(ModeLevel::Nomal, kEquationLevel2, {20, 10, 20}) {}
};

class CMenu14_1ContentsSceneNomalModeButton final : public CModeButton<CMenu14_1ContentsSceneNomalModeButton> {
public:
    CMenu14_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu14_1ContentsSceneDifficultMode final : public CAdaptiveKeypadStoryMode {
public:
    CMenu14_1ContentsSceneDifficultMode()
        : CAdaptiveKeypadStoryMode(ModeLevel::Difficult, kEquationLevel3, {20, 10, 20}) {}
};

class CMenu14_1ContentsSceneDifficultModeButton final
    : public CModeButton<CMenu14_1ContentsSceneDifficultModeButton> {
public:
    CMenu14_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
