#pragma once
// The sub menu's controller (on "SubMenuSceneEventScript"): lists the contents of the topic
// chosen last as items that open one at a time, starts an unlocked content's exercise scene
// under the cover panel, and flies the menu out on the way back to the main menu.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace eng { class GameObject; }

namespace sansu {

class CSubMenuSceneEventScript : public eng::Component {
public:
    CSubMenuSceneEventScript();

    void Start() override;
    void OnScreenSizeChanged() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // Entry.
    void LoadMenu();
    void SetData(const std::string& strTitle, const std::vector<std::string>& strSubMenuTexts);
    void StartAnimation();
    void StartAnimationComplete();
    void SubMenuOpenAnimationDelayStart();

    // Items. `SubMenuObject` is an item's opener ("Menu1_Button" ...).
    void SubMenuOpenAnimationStart(int nSubMenuNumber, eng::GameObject& SubMenuObject);
    void SubMenuOpenAnimationComplete();
    void CheckOpenButtonAndClose();
    void SubMenuCloseAnimationStart(eng::GameObject& SubMenuObject);
    void SubMenuCloseAnimationComplete() {}

    // Play buttons.
    void PlayAnimationStart(int nPlayButtonNumber, eng::GameObject& PlayButtonObj);
    void ShakeScaleComplete();
    void FadeInAnimationComplete();

    // Leaving for the main menu.
    void CloseAnimationStart();
    void GoMainMenuScene();

    // Content `content` of the topic can be played (content 1, or the one before cleared).
    bool ContentIsPlayable(int content) const;
    // A leave (for the main menu or into a content) has begun: a press still animating
    // does not act any more.
    bool IsLeaving() const { return m_bLeaving; }

    bool m_bAnimation = false;       // busy: blocks the buttons and the back key
    eng::Handle<eng::GameObject> m_MenuObject; // the item container shown
    int m_nSubMenuCount = 0;
    std::vector<std::string> m_strSubMenuNameList;
    int m_nSelectMainMenuNumber = 0; // topic N
    int m_nSelectSubMenuNumber = 0;  // the open item; 0 while none is open
    int m_nPlayButtonNumber = 0;     // the item whose play button was pressed last

private:
    eng::TweenHandle m_twTopBarEntry; // the top bar's entry, while it runs
    eng::GameObject* Item(int itemNumber) const;
    eng::GameObject* Opener(int itemNumber) const;
    // The screen's width and height in the items' canvas units, times the screen factor.
    eng::Vec2 SlideDistances() const;

    bool m_bLeaving = false;
};

} // namespace sansu
