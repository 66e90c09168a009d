#pragma once
// The modes of "Menu15_3ContentsScene", the number-line segment (10 to 40, 40 to 70, 60 to
// 100 and 100 to 120 in pieces of ten; the number at one tick typed with the two-digit
// entry, in level 4 with the three-digit entry that rejects and speaks only the completed
// number), and their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/number_line_mode.h"

namespace sansu {

class CMenu15_3ContentsSceneEasyMode final : public CNumberLineMode {
public:
    CMenu15_3ContentsSceneEasyMode() : CNumberLineMode(ModeLevel::Easy, {1, 3, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_3ContentsSceneEasyModeButton final : public CModeButton<CMenu15_3ContentsSceneEasyModeButton> {
public:
    CMenu15_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu15_3ContentsSceneNomalMode final : public CNumberLineMode {
public:
    CMenu15_3ContentsSceneNomalMode() : CNumberLineMode(ModeLevel::Nomal, {4, 6, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_3ContentsSceneNomalModeButton final : public CModeButton<CMenu15_3ContentsSceneNomalModeButton> {
public:
    CMenu15_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu15_3ContentsSceneDifficultMode final : public CNumberLineMode {
public:
    CMenu15_3ContentsSceneDifficultMode() : CNumberLineMode(ModeLevel::Difficult, {6, 9, MultiDigitEntry::TwoDigit}) {}
};

class CMenu15_3ContentsSceneDifficultModeButton final : public CModeButton<CMenu15_3ContentsSceneDifficultModeButton> {
public:
    CMenu15_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

class CMenu15_3ContentsSceneDifficult1Mode final : public CNumberLineMode {
public:
    CMenu15_3ContentsSceneDifficult1Mode() : CNumberLineMode(ModeLevel::Difficult1, {10, 11, MultiDigitEntry::ThreeDigitRejectSpeakCompleted}) {}
};

class CMenu15_3ContentsSceneDifficult1ModeButton final : public CModeButton<CMenu15_3ContentsSceneDifficult1ModeButton> {
public:
    CMenu15_3ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
