#pragma once
// The explanation of borrowing subtraction, "Menu12_1ContentsScene": two pages on the
// sliding background. Page 1 shows 13 in blocks; its demonstration ("AwaseruButton1")
// turns nine blocks of the ten red and takes them away, and the four left move together:
// 13 - 9 = 4. Page 2 shows 12 as three rows of four; its demonstration takes the last
// block of each row away (red) and the rest close up: 12 - 3 = 9. "NextButton1" turns
// page 1, "NextButton2" leaves; the first view clears the content when that button starts
// to pop in at the end of the second demonstration.
//
// Page layout (below each page): child 0 the heading (0 title, 1 the written calculation in
// an opacity group, 2 the words after it), child 1 the blocks (0 the row of blocks, 1 its
// number text), child 2 the result box (child 0 its sentence), child 3 the demonstration
// button, child 4 the page's button.
#include <memory>
#include <string>

#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace eng {
struct Sprite;
} // namespace eng

namespace sansu {

class CMenu12_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    CMenu12_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    // The demonstrations of page 1 ("AwaseruButton1") and page 2 ("AwaseruButton2").
    void AwaseruButtonClicked();
    void AwaseruButton2Clicked();

    void DeclareContract(eng::SceneContract& contract) const override;

    // The picture of the blocks that are taken away ("Object/block_red"), loaded by StartMode.
    std::shared_ptr<eng::Sprite> m_sprRedBlock;

protected:
    void SetUpFamily() override;

private:
    // The block at `path` (shrunk away) takes the red picture and pops in over 0.3 s after
    // `after` seconds.
    void TurnRed(ExplanationTimeline page, const std::string& path, float after);
};

class CMenu12_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu12_1ContentsSceneEasyModeButton> {
public:
    CMenu12_1ContentsSceneEasyModeButton();
};

} // namespace sansu
