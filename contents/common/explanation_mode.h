#pragma once
// The base of the explanation modes: the single mode of an explanation scene (1_1, 2_1,
// 4_1, 6_1, 8_1, 9_1, 11_1, 12_1), a component on the mode object "EasyMode", which plays
// one to three timed pages and poses no question.
//
// The mode object's child N-1 is page N, a group with an opacity group. A page is played
// by its timeline (StartAnimation1, 2, 3); the child moves on with the page's next button,
// starts a page's demonstration with its button, and leaves with the last page's button
// (see explanation_button.h). The family writes only its timelines:
//
//     class CMenu4_1ContentsSceneEasyMode final : public CExplanationMode {
//     public:
//         CMenu4_1ContentsSceneEasyMode() : CExplanationMode(3, ExplanationBackground::Rotating) {
//             RegisterMethod("AnimationAwaseru", [this] { AnimationAwaseru(); });
//         }
//         void StartAnimation1() override;  // PageTimeline(1).TypeIn(...) ...
//         ...
//     };
//
// The frame calls StartMode() once per visit, when the opening cover has gone. There is no
// DestoryObject: the frame of these scenes never returns to a level menu, and its leave
// stops every tween, so a timeline step still waiting (the first-view clear among them)
// never runs.
#include <string>
#include <string_view>

#include "contents/common/explanation_background.h"
#include "contents/common/explanation_timeline.h"
#include "engine/core/component.h"
#include "frame/exercise_mode.h"

namespace eng {
class GameObject;
} // namespace eng

namespace sansu {

// The text of the congratulation dialog of the first-view clear.
inline constexpr std::string_view kFirstViewClearText = "クリアーしました。";

class CExplanationMode : public eng::Component, public IExerciseMode {
public:
    // Checks that each page a page button turns carries its name ("Animation1List" ...).
    void Start() override;

    // In this order: SetUpFamily(), level 1 made current in the progress store, its stars
    // shown, the explanation background started, StartAnimation1 called by name 1 s later.
    void StartMode() final;

    // The pages' timelines. Page 1 is every family's; a family with more pages overrides
    // the others. All three can also be reached by name ("StartAnimation2").
    virtual void StartAnimation1() = 0;
    virtual void StartAnimation2();
    virtual void StartAnimation3();
    void StartAnimation(int page);

    // The page turn away from page `page` (1 to PageCount() - 1): scratch pad cleared,
    // BeforePageTurn(page), then the page's named object fades to alpha 0 and moves to
    // world x = minus the canvas width (canvas units), both over 0.5 s; faded out, it
    // takes no more taps. The next page's timeline starts when the move ends.
    void TurnPage(int page);

    // The first view of the content to its last element. Only while level 1's star
    // count in memory is 0: level 1 and the content stored as cleared, five stars shown at
    // once, the congratulation dialog with "クリアーしました。", the fanfare, and the stored
    // star count set to 5 (the count in memory stays 0 until the level is loaded again).
    // Otherwise nothing.
    void FirstViewClear();

    int PageCount() const { return m_nPageCount; }
    ExplanationBackground BackgroundForm() const { return m_Background; }
    // "Animation1List", "Animation2List", ...: the name by which a page is turned.
    static std::string PageObjectName(int page);

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CExplanationMode(int pageCount, ExplanationBackground background);

    // The family's own set-up, first in StartMode (9_1 resets its counter, 12_1 loads its
    // block picture).
    virtual void SetUpFamily() {}
    // Runs in the page turn after the scratch pad is cleared (1_1 moves its top star).
    virtual void BeforePageTurn(int /*page*/) {}

    // Page N: child N-1 of the mode object; null after one log line.
    eng::GameObject* Page(int page);
    // A timeline on page N (its actions log and do nothing when the page is missing).
    ExplanationTimeline PageTimeline(int page);
    // How log lines name this mode: its class name.
    std::string Who() const;

private:
    int m_nPageCount;
    ExplanationBackground m_Background;
};

} // namespace sansu
