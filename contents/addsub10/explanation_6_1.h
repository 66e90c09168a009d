#pragma once
// The explanation of subtraction, "Menu6_1ContentsScene": two pages on the sliding
// background, each a take-away word problem (three apples, one eaten; five cows, two run
// away) whose demonstration ("AwaseruButton1", "AwaseruButton2") takes the things away and
// closes up the rest. "NextButton1" turns page 1, "NextButton2" leaves; the first view
// clears the content when the second demonstration pops that button in.
#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"

namespace sansu {

class CMenu6_1ContentsSceneEasyMode final : public CExplanationMode {
public:
    CMenu6_1ContentsSceneEasyMode();

    void StartAnimation1() override;
    void StartAnimation2() override;
    // The demonstrations of page 1 ("AwaseruButton1") and page 2 ("AwaseruButton2").
    void AnimationAwaseru1();
    void AnimationAwaseru2();

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    // Both pages: one timeline, each with its own sentence.
    void WordProblemPage(int page, const char* sentence);
};

class CMenu6_1ContentsSceneEasyModeButton final : public CExplanationButton<CMenu6_1ContentsSceneEasyModeButton> {
public:
    CMenu6_1ContentsSceneEasyModeButton();
};

} // namespace sansu
