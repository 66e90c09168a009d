#pragma once
// Fits a scene's canvases to very tall screens: above a height to width ratio of 2.0,
// "Canvas" gets match 0.5 and (outside "StartScene") "TopBarCanvase" match 0.7; the
// scene's other root layers with a scaler (dialogs, star row, scratch pad) take the value
// of "Canvas". Set when the scene starts, the rule then follows every change of the
// window's shape: a screen back at 2.0 or below shows the scene's own match values.
#include "engine/core/component.h"

namespace sansu {

class CAnalytice : public eng::Component {
public:
    void Start() override;
    void SetCanvasScalerMatch();

    void DeclareContract(eng::SceneContract& contract) const override;
};

} // namespace sansu
