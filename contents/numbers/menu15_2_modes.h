#pragma once
// The modes of "Menu15_2ContentsScene", the gap table (20 consecutive numbers from 10 to 40,
// 40 to 70, 60 to 99 and 100 to 140, five of them gaps typed with the two-digit entry, and
// in level 4 the three-digit entry that rejects, both moving on from gap to gap), and their
// button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/gap_table_mode.h"

namespace sansu {

class CMenu15_2ContentsSceneEasyMode final : public CGapTableMode {
public:
    CMenu15_2ContentsSceneEasyMode() : CGapTableMode(ModeLevel::Easy, {10, 21, MultiDigitEntry::TwoDigitGapAdvance}) {}
};

class CMenu15_2ContentsSceneEasyModeButton final : public CModeButton<CMenu15_2ContentsSceneEasyModeButton> {
public:
    CMenu15_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu15_2ContentsSceneNomalMode final : public CGapTableMode {
public:
    CMenu15_2ContentsSceneNomalMode() : CGapTableMode(ModeLevel::Nomal, {40, 51, MultiDigitEntry::TwoDigitGapAdvance}) {}
};

class CMenu15_2ContentsSceneNomalModeButton final : public CModeButton<CMenu15_2ContentsSceneNomalModeButton> {
public:
    CMenu15_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu15_2ContentsSceneDifficultMode final : public CGapTableMode {
public:
    CMenu15_2ContentsSceneDifficultMode() : CGapTableMode(ModeLevel::Difficult, {60, 80, MultiDigitEntry::TwoDigitGapAdvance}) {}
};

class CMenu15_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu15_2ContentsSceneDifficultModeButton> {
public:
    CMenu15_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

class CMenu15_2ContentsSceneDifficult1Mode final : public CGapTableMode {
public:
    CMenu15_2ContentsSceneDifficult1Mode() : CGapTableMode(ModeLevel::Difficult1, {100, 121, MultiDigitEntry::ThreeDigitRejectGapAdvance}) {}
};

class CMenu15_2ContentsSceneDifficult1ModeButton final : public CModeButton<CMenu15_2ContentsSceneDifficult1ModeButton> {
public:
    CMenu15_2ContentsSceneDifficult1ModeButton() : CModeButton(ModeLevel::Difficult1) {}
};

} // namespace sansu
