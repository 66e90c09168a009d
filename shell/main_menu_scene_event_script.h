#pragma once
// The main menu's controller (on "MainMenuSceneEventScript"): the sixteen topic tiles, two
// per page on eight pages, with their cleared and locked contents, the counter of cleared
// contents, the page controls, the leave for a topic, and the topic reset, the review
// request and the new-app button of manage and normal mode.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"

namespace eng { class GameObject; }

namespace sansu {

class CMainMenuSceneEventScript : public eng::Component {
public:
    static constexpr int MaxPageNumber = 8;

    CMainMenuSceneEventScript();

    void Start() override;
    void OnScreenSizeChanged() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // Entry.
    void StartAnimation();
    void StartAnimationComplate();
    // Cleared and lock marks of every tile, and of one tile ("Menu1" ... "Menu16").
    void SetLockState();
    void SetMenuLock(eng::GameObject& obj);

    // Paging.
    void PrevButtonAnimationComplete();
    void NextButtonAnimationComplete();
    // After an arrow: m_nPageNumber is already the new page.
    void PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber);
    // To a given page (page labels and the entry).
    void PageNumberBoxMovieAndChangeFontColor(int nBeforeNumber, int nNowPageNumber);
    void MovePage(bool bMoveLeft);
    void BeforePageAnimationComplete();
    void PageNumber1ClickAnimationComplete() { GoToPageUnlessCurrent(1); }
    void PageNumber2ClickAnimationComplete() { GoToPageUnlessCurrent(2); }
    void PageNumber3ClickAnimationComplete() { GoToPageUnlessCurrent(3); }
    void PageNumber4ClickAnimationComplete() { GoToPageUnlessCurrent(4); }
    void PageNumber5ClickAnimationComplete() { GoToPageUnlessCurrent(5); }
    void PageNumber6ClickAnimationComplete() { GoToPageUnlessCurrent(6); }
    void PageNumber7ClickAnimationComplete() { GoToPageUnlessCurrent(7); }
    void PageNumber8ClickAnimationComplete() { GoToPageUnlessCurrent(8); }
    void GoToPageUnlessCurrent(int page);

    // Leaving for a topic.
    void OutAnimation();
    void OutAnimationComplate();
    void FadeInAnimationComplete();

    // Topic reset (manage mode).
    void ResetStar(int nCategoryNumber);
    void ReSetYesButtonEvent();
    void ResetOutAnimation();
    void ReloadScene();
    // Review request.
    void CheckReviewOnegai();
    void ReviewYesButtonEvent();
    void ReviewNoButtonEvent();
    // New-app button.
    void NewAppProgress();
    // Shows the reset icons in manage mode, hides them otherwise.
    void ShowResetIconsByPlayMode();

    // A leave for a topic or a reset's fly-out is under way (from the confirmed reset on):
    // presses and the back key are ignored until the next scene.
    bool IsLeaving() const { return m_bLeaving; }
    // A topic's press: the leave is decided at the press, so the back key asks nothing
    // while the press animation still runs.
    void CommitToLeave() { m_bLeaving = true; }

    bool m_bAnimation = false;         // a page change runs: blocks the buttons and the back key
    int m_nPageNumber = 1;             // current page, 1 to 8
    int m_nBeforePageNumber = 2;       // the page left by the last page change
    bool m_bPageMoveAnimation = false; // entry, page slide, leave: blocks the back key and page presses
    eng::Handle<eng::GameObject> m_PrevButtonObj;
    eng::Handle<eng::GameObject> m_NextButtonObj;
    int m_nResetCategoryNumber = 0;    // topic whose reset was asked last

private:
    eng::TweenHandle m_twTopBarEntry; // the top bar's entry, while it runs
    // The fly-out shared by the leave and the reset; `onDone` runs when the top bar is gone.
    void FlyOut(void (CMainMenuSceneEventScript::*onDone)());
    void ShowArrow(eng::GameObject* arrow, bool shown);
    eng::GameObject* Tile(int topic) const;
    eng::GameObject* PageLabel(int page) const;
    void RecolourPageLabels();
    void SlideTheLowerTileOrFinish(eng::GameObject* lowerTile, float x);

    bool m_bLeaving = false;
};

} // namespace sansu
