#pragma once
// The scene controller of an exercise scene as the modes see it: the component on the
// scene object "EventScript" (registered as "CMenu{N}_{k}ContentsSceneEventScript").
//
// A mode looks it up once when it starts and keeps a weak handle:
//
//     m_EventScript = sansu::CEventScript::FindHandle();
//     ...
//     if (auto* frame = m_EventScript.Get(); frame && !frame->m_bIsAnimation) { ... }
//     frame->UnlockCheck("次の練習ができるようになりました。");
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "frame/scene_lock.h"

namespace sansu {

class CEventScript : public eng::Component {
public:
    // The scene lock: while it is set, the frame's buttons, the back key and every mode
    // button ignore presses. Whoever sets it clears it again; while the frame returns to
    // the level-select menu or leaves the scene, only the frame can clear it (SceneLock).
    SceneLock m_bIsAnimation;
    // What the scene shows: 0 opening reveal, 1 level-select menu, L + 1 while level L
    // runs (2 for every level of the digit-writing scene and in explanation scenes).
    int m_nScreenModeNumber = 0;

    // The star rule, called after a right answer given outside the hint state, with the
    // text the congratulation dialog shows when this answer clears the level.
    virtual void UnlockCheck(std::string strDialogText) = 0;
    // Leaves the scene (explanation modes call it from the last page's next button).
    virtual void ChangeSceneFadeInAnimationStart() = 0;

    // The controller on "EventScript"; null (and one log line) when it is missing.
    static CEventScript* Find();
    static eng::Handle<CEventScript> FindHandle();
};

} // namespace sansu
