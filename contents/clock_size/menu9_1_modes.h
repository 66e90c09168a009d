#pragma once
// The explanation of the clock's hands, "Menu9_1ContentsScene": one page on the sliding
// background. The short hand steps through the twelve hours while a counter counts them,
// then the long hand makes one full turn while a second counter runs through the minutes
// 0 to 60. "NextButton1", the page's last element, leaves the scene; its popping in
// clears the content on a first view.
//
// The page is child 0 of "EasyMode"; below it:
//   #0 the texts: #0 the hour sentence, #1 the hour counter (its #0 the count),
//      #2 the minute counter (its #0 the minutes), #3 the minute sentence
//   #1 the clock: #0 the hour numbers 1 to 12, #1 twelve minute marks, #2 the long hand,
//      #3 the short hand
//   #2 "NextButton1"
// The scene starts the short hand just before twelve (so its first step turns clockwise
// to one) and the long hand at 359.6, faded out (its turn to 0 is one full turn).
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu9_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    int m_nCount = 0; // hours counted so far

    CMenu9_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    // At the end of each hour step: the reached number shakes and the hour counter counts.
    void HourCountStep();
    // When the minute sentence has been typed: the minute part of the page.
    void StartMinutes();
    // Every frame of the long hand's turn: the minute counter shows the minutes it has run.
    void MinuteDisplayStep();

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    void SetUpFamily() override { m_nCount = 0; }
};

class CMenu9_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu9_1ContentsSceneEasyModeButton> {
public:
    CMenu9_1ContentsSceneEasyModeButton();
};

// The minutes the minute counter shows for the long hand at angle z (read in [0, 360)):
// (z - 0.4) / -6 + 60, cut toward zero. 0 just under 360, 30 at 180.4, 60 below 0.4.
int MinutesShownAt(float z);

} // namespace sansu
