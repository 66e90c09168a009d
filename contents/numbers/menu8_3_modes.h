#pragma once
// The modes of "Menu8_3ContentsScene", teen differences of 10 or more (minuends 11 to
// 15, then 15 to 19; counters from the start in Easy, only with the hint in Nomal and
// Difficult), and their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/teen_sum_mode.h"

namespace sansu {

class CMenu8_3ContentsSceneEasyMode final : public CTeenSumMode {
public:
    CMenu8_3ContentsSceneEasyMode() : CTeenSumMode(ModeLevel::Easy, {TeenOperation::Subtraction, 11, 15, true}) {}
};

class CMenu8_3ContentsSceneEasyModeButton final : public CModeButton<CMenu8_3ContentsSceneEasyModeButton> {
public:
    CMenu8_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu8_3ContentsSceneNomalMode final : public CTeenSumMode {
public:
    CMenu8_3ContentsSceneNomalMode() : CTeenSumMode(ModeLevel::Nomal, {TeenOperation::Subtraction, 11, 15, false}) {}
};

class CMenu8_3ContentsSceneNomalModeButton final : public CModeButton<CMenu8_3ContentsSceneNomalModeButton> {
public:
    CMenu8_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu8_3ContentsSceneDifficultMode final : public CTeenSumMode {
public:
    CMenu8_3ContentsSceneDifficultMode() : CTeenSumMode(ModeLevel::Difficult, {TeenOperation::Subtraction, 15, 19, false}) {}
};

class CMenu8_3ContentsSceneDifficultModeButton final : public CModeButton<CMenu8_3ContentsSceneDifficultModeButton> {
public:
    CMenu8_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
