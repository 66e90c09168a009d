#pragma once
// The explanation of addition, "Menu4_1ContentsScene": three pages on the rotating
// background. Page 1 is a word problem about two boxes of blocks whose demonstration
// ("AwaseruButton") puts the blocks together; pages 2 and 3 type a sentence about counter
// words and pop in four examples each. "NextButton1" and "NextButton2" turn the pages,
// "NextButton3" leaves; the first view clears the content when page 3's button pops in.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu4_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    CMenu4_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    void StartAnimation3() override;
    // The demonstration of page 1 ("AwaseruButton").
    void AnimationAwaseru();

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    // Pages 2 and 3: one timeline on each page's own children.
    void CounterWordPage(int page);
};

class CMenu4_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu4_1ContentsSceneEasyModeButton> {
public:
    CMenu4_1ContentsSceneEasyModeButton();
};

} // namespace sansu
