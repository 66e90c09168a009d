#pragma once
// The modes of "Menu15_1ContentsScene", counting tens and ones (10 to 90 in tens; 21 to 59
// and 61 to 99 from tens and ones, typed with the two-digit entry; 101 to 119 after a
// hundred, typed with the three-digit entry that restarts), and their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/tens_and_ones_mode.h"

namespace sansu {

class CMenu15_1ContentsSceneEasyMode final : public CTensAndOnesMode {
public:
    CMenu15_1ContentsSceneEasyMode() : CTensAndOnesMode(ModeLevel::Easy, {true, 1, 9, false, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_1ContentsSceneEasyModeButton final : public CModeButton<CMenu15_1ContentsSceneEasyModeButton> {
public:
    CMenu15_1ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu15_1ContentsSceneNomalMode final : public CTensAndOnesMode {
public:
    CMenu15_1ContentsSceneNomalMode() : CTensAndOnesMode(ModeLevel::Nomal, {false, 2, 5, false, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_1ContentsSceneNomalModeButton final : public CModeButton<CMenu15_1ContentsSceneNomalModeButton> {
public:
    CMenu15_1ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu15_1ContentsSceneDifficultMode final : public CTensAndOnesMode {
public:
    CMenu15_1ContentsSceneDifficultMode() : CTensAndOnesMode(ModeLevel::Difficult, {false, 6, 9, false, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_1ContentsSceneDifficultModeButton final : public CModeButton<CMenu15_1ContentsSceneDifficultModeButton> {
public:
    CMenu15_1ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

class CMenu15_1ContentsSceneDifficult1Mode final : public CTensAndOnesMode {
public:
    CMenu15_1ContentsSceneDifficult1Mode() : CTensAndOnesMode(ModeLevel::Difficult1, {false, 0, 1, true, MultiDigitEntry::ThreeDigitRestart}) {}
};

class CMenu15_1ContentsSceneDifficult1ModeButton final : public CModeButton<CMenu15_1ContentsSceneDifficult1ModeButton> {
public:
    CMenu15_1ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
