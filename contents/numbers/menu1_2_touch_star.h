#pragma once
// The star "TouchStar" of the digit tracing: the child drags it along each stroke of the
// digit, checkpoint by checkpoint, in writing order (digit_template.h). It receives the
// drags that begin with a press on it.
//
// A drag should begin on the checkpoint last reached of the current stroke (its start
// point at first); anywhere else the whole digit starts over with the wrong sound, and the
// same drag goes on from the first start point. While the
// pointer is on the stroke the star follows it; reaching the next checkpoint inks it with
// click 3, touching any other checkpoint of the stroke starts the stroke over with the
// wrong sound. The end of a stroke plays the right sound and waits for a new drag on the
// next stroke's start; the end of the digit speaks it, calls the star rule once and,
// 0.1 s later, sets the digit up again. The drags test neither the scene lock nor the
// congratulation dialog.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/input/pointer_events.h"

namespace eng {
class GameObject;
} // namespace eng

namespace sansu {

class CEventScript;
class CMenu1_2ContentsSceneEasyMode;

class CMenu1_2ContentsSceneEasyModeButton final : public eng::Component,
                                                  public eng::IBeginDragHandler,
                                                  public eng::IDragHandler,
                                                  public eng::IEndDragHandler {
public:
    CMenu1_2ContentsSceneEasyModeButton();

    // Finds the mode on "EasyMode" and the scene controller on "EventScript".
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The level's digit template replaces the one under the mode's holder; then ResetData.
    void LoadData();
    // The whole digit starts over: the star on the first start point, every ink gone.
    void ResetData();
    // The current stroke starts over (or begins): the star on its start point.
    void NextKaku();
    // Tests the star's own position against the current stroke's checkpoints.
    void CheckCrash();

    void OnBeginDrag(eng::PointerEvent& e) override;
    void OnDrag(eng::PointerEvent& e) override;
    void OnEndDrag(eng::PointerEvent& e) override;

    eng::Handle<CMenu1_2ContentsSceneEasyMode> m_MenuModeScript;
    eng::Handle<CEventScript> m_MenuEventScript;
    bool m_IsbCancel = false;   // the rest of this drag is ignored
    bool m_bCleared = false;    // the digit is done; drags wait for ResetData
    int m_nClearedCount = 0;    // the checkpoint last reached in the current stroke
    int m_nKakusuu = 0;         // the current stroke
    eng::Handle<eng::GameObject> m_WritePracticeObj;

private:
    eng::GameObject* Digit();
    eng::GameObject* CurrentStroke();
    // The pointer in the units of the star's layer, where the hit areas lie.
    eng::Vec2 PointerPoint(const eng::PointerEvent& e) const;
    eng::Vec2 StarPoint() const;
    // The star hides at once, goes to the checkpoint and grows in over 0.2 s.
    void PlaceStarOn(eng::GameObject& checkpoint);
    void DigitFinished();
    void LogOnce(const std::string& message);

    bool m_bLogged = false;
};

} // namespace sansu
