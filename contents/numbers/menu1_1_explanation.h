#pragma once
// The explanation of the numbers 0 to 9, "Menu1_1ContentsScene": three pages on the
// rotating background. Page 1 counts one, two and three things and shows zero for none;
// page 2 shows 0 to 4 and page 3 shows 5 to 9, each number spoken as it pops in. Number
// tiles speak their number when tapped. "NextButton1" and "NextButton2" turn the pages
// (the first turn also sends the page's star "EasyModeTopStar" up under the top bar),
// "NextButton3" leaves; the first view clears the content when page 3's button pops in.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu1_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    CMenu1_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    void StartAnimation3() override;

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void BeforePageTurn(int page) override;

private:
    // Pages 2 and 3: five numbers popping in a second apart from `firstNumber`, then the
    // page's button.
    void NumberPage(int page, int firstNumber);
};

class CMenu1_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu1_1ContentsSceneEasyModeButton> {
public:
    CMenu1_1ContentsSceneEasyModeButton();
};

} // namespace sansu
