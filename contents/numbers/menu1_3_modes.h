/*
 * Ties each level of the counter content to a question form and a range of m. The mode classes add
 * no behaviour of their own to the shared base, and each button class passes on only its level.
 */
#pragma once
// The modes of "Menu1_3ContentsScene", counting with the plus/minus counter (1 to 5 in
// pictures, then 5 to 9 in pictures, then 1 to 9 by their readings), and their button
// classes.
#include "contents/common/mode_button.h"
#include "contents/numbers/menu1_3_counter_mode.h"

namespace sansu {

class CMenu1_3ContentsSceneEasyMode final : public CPlusMinusCounterMode {
public:
    // m runs 0 to 4, one value for each of the five arrangements; a higher end would ask for an
    // arrangement that does not exist.
    CMenu1_3ContentsSceneEasyMode() : CPlusMinusCounterMode(ModeLevel::Easy, {CounterQuestion::Arrangements, 0, 4}) {}
};

class CMenu1_3ContentsSceneEasyModeButton final : public CModeButton<CMenu1_3ContentsSceneEasyModeButton> {
public:
    CMenu1_3ContentsSceneEasyModeButton() : CModeButton(ModeLevel::Easy) {}
};

class CMenu1_3ContentsSceneNomalMode final : public CPlusMinusCounterMode {
public:
    // m = 4 fills slots 0 to 4 and asks for 5; m = 8 asks for 9.
    CMenu1_3ContentsSceneNomalMode() : CPlusMinusCounterMode(ModeLevel::Nomal, {CounterQuestion::PictureSlots, 4, 8}) {}
};

class CMenu1_3ContentsSceneNomalModeButton final : public CModeButton<CMenu1_3ContentsSceneNomalModeButton> {
public:
    CMenu1_3ContentsSceneNomalModeButton() : CModeButton(ModeLevel::Nomal) {}
};

class CMenu1_3ContentsSceneDifficultMode final : public CPlusMinusCounterMode {
public:
    // The top m of 8 asks for 9, the most the counter can show.
    CMenu1_3ContentsSceneDifficultMode() : CPlusMinusCounterMode(ModeLevel::Difficult, {CounterQuestion::Reading, 0, 8}) {}
};

class CMenu1_3ContentsSceneDifficultModeButton final : public CModeButton<CMenu1_3ContentsSceneDifficultModeButton> {
public:
    CMenu1_3ContentsSceneDifficultModeButton() : CModeButton(ModeLevel::Difficult) {}
};

} // namespace sansu
