#pragma once
// The modes of "Menu8_2ContentsScene", teen sums without carrying (sums 11 to 15, then
// 15 to 19; counters from the start in Easy, only with the hint in Nomal and Difficult),
// and their button classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/teen_sum_mode.h"

namespace sansu {

class CMenu8_2ContentsSceneEasyMode final : public CTeenSumMode {
public:
    CMenu8_2ContentsSceneEasyMode() : CTeenSumMode(ModeLevel::Easy, {TeenOperation::Addition, 11, 15, true}) {}
};

class CMenu8_2ContentsSceneEasyModeButton final : public CModeButton<CMenu8_2ContentsSceneEasyModeButton> {
public:
    CMenu8_2ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu8_2ContentsSceneNomalMode final : public CTeenSumMode {
public:
    CMenu8_2ContentsSceneNomalMode() : CTeenSumMode(ModeLevel::Nomal, {TeenOperation::Addition, 11, 15, false}) {}
};

class CMenu8_2ContentsSceneNomalModeButton final : public CModeButton<CMenu8_2ContentsSceneNomalModeButton> {
public:
    CMenu8_2ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu8_2ContentsSceneDifficultMode final : public CTeenSumMode {
public:
    CMenu8_2ContentsSceneDifficultMode() : CTeenSumMode(ModeLevel::Difficult, {TeenOperation::Addition, 15, 19, false}) {}
};

class CMenu8_2ContentsSceneDifficultModeButton final : public CModeButton<CMenu8_2ContentsSceneDifficultModeButton> {
public:
    CMenu8_2ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
