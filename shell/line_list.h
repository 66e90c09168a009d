#pragma once
// The scratch pad of an exercise scene, on the scene object "FreeDraw": while drawing is
// on, every finger stroke is captured and kept as a child stroke (CDrawLine). The pen
// button "FreeDrawButton" shows a pencil while drawing is off and an eraser while it is on.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class Image;
class LineRenderer;
struct Sprite;
} // namespace eng

namespace sansu {

class CLineList : public eng::Component {
public:
    CLineList();

    // The pad on "FreeDraw", or null after the line "FreeDrawを追加してください。".
    static CLineList* Instance();

    void Start() override;
    void Update() override;

    // The pen button's action: erases and switches drawing off when it is on, else
    // switches it on.
    void Showtoggle();
    // Switches drawing off and erases everything.
    void LineInitilize();
    // Empties the stroke being drawn and destroys every finished stroke.
    void LineClear();
    // Empties the stroke being drawn.
    void LineReset();
    // Turns the stroke being drawn into a finished stroke.
    void MouseUp();

    bool IsDrawing() const { return m_isShow; }
    const std::vector<eng::Vec3>& CurrentPoints() const { return m_vecPointList; }

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    void EnsureBound();
    void ShowIcon(const std::shared_ptr<eng::Sprite>& icon);
    void SwitchOff();
    void AddPoint(eng::Vec3 point);
    // The canvas scaling of the pad's layer: strokes are kept in its units so that they
    // are drawn under the finger (the camera's when the pad is in no canvas).
    float LayerMatch() const;

    static eng::Handle<CLineList> m_DrawLineManager;

    eng::Handle<eng::LineRenderer> m_LineRenderer;
    bool m_bisMousePressed = false;
    bool m_isShow = false;
    std::vector<eng::Vec3> m_vecPointList;
    eng::Vec3 m_vecMousePos;
    eng::Handle<eng::Image> m_ButtonImgObj;
    std::shared_ptr<eng::Sprite> m_sprPenIcon;
    std::shared_ptr<eng::Sprite> m_sprKeshgomuIcon;
    bool m_bBound = false;
};

} // namespace sansu
