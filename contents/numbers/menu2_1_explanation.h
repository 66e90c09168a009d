#pragma once
// The explanation of order, "Menu2_1ContentsScene": three pages on the rotating
// background, each a row of four things counted first from one side (labels 0, from item
// 0 to item 3) and then from the other (labels 1, from item 3 back to item 0). The labels
// are number tiles: a tap speaks the position. Nothing is spoken by the timeline.
// "NextButton1" and "NextButton2" turn the pages, "NextButton3" leaves; the first view
// clears the content when page 3's button pops in.
//
// A page's children: 0 the heading (opacity group), 1 the line the things stand on
// (image), 2 the four things (each with its two labels), 3 and 4 the two side markers,
// 5 the page's button.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu2_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    static constexpr int kItemCount = 4;

    CMenu2_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    void StartAnimation3() override;

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    // The one timeline of every page, on that page's own children.
    void OrderPage(int page);
};

class CMenu2_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu2_1ContentsSceneEasyModeButton> {
public:
    CMenu2_1ContentsSceneEasyModeButton();
};

} // namespace sansu
