#pragma once
// The explanation of carrying addition, "Menu11_1ContentsScene": two pages on the sliding
// background. Page 1 shows 9 + 4 in blocks; its demonstration ("AwaseruButton1") moves one
// block of the 4 over to the 9, so that 10 and 3 make 13. Page 2 does the same for 3 + 9,
// one block of the 3 going over to the 9: 2 and 10 make 12. "NextButton1" turns page 1,
// "NextButton2" leaves; the first view clears the content when that button starts to pop
// in at the end of the second demonstration.
//
// Page layout (below each page): child 0 the heading (0 title, 1 the written calculation in
// an opacity group, 2 the words after it), child 1 the blocks (0 the first row, 1 the
// second row, 2 and 3 their number texts), child 2 the result box (child 0 its sentence),
// child 3 the demonstration button, child 4 the page's button.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu11_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    CMenu11_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    // The demonstrations of page 1 ("AwaseruButton1") and page 2 ("AwaseruButton2").
    void AwaseruButtonClicked();
    void AwaseruButton2Clicked();

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    // Steps of the demonstrations that begin when the moved block has arrived.
    void AfterFirstBlockMoved();
    void AfterSecondBlockMoved();
};

class CMenu11_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu11_1ContentsSceneEasyModeButton> {
public:
    CMenu11_1ContentsSceneEasyModeButton();
};

} // namespace sansu
