#pragma once
// The explanation of the numbers to 20, "Menu8_1ContentsScene": one page on the sliding
// background. Ten ones gather into ten; then ten and five more make fifteen, each group's
// counters growing in one by one and its numbers spoken (10, then 10, 5 and 15).
// "NextButton1" leaves; the first view clears the content when it pops in, 19 s in.
//
// The page's children: 0 the heading (text), 1 and 2 the two groups, 3 the leave button.
// A group's children: 0 its sentence, 1 and 2 its number and reading (texts), 3 ten
// counters, and in the second group 4 five more.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu8_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    static constexpr int kTenCounters = 10;
    static constexpr int kFiveCounters = 5;

    CMenu8_1ContentsSceneEasyMode();

    void StartAnimation1() override;

    void DeclareContract(eng::SceneContract& contract) const override;
};

// Holds no mode: its only button leaves the scene.
class CMenu8_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu8_1ContentsSceneEasyModeButton> {
public:
    CMenu8_1ContentsSceneEasyModeButton();
};

} // namespace sansu
