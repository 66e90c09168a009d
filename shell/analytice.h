#pragma once
// Fits a scene's canvases to very tall screens when the scene starts: above a height to
// width ratio of 2.0, "Canvas" gets match 0.5 and (outside "StartScene") "TopBarCanvase"
// match 0.7.
#include "engine/core/component.h"

namespace sansu {

class CAnalytice : public eng::Component {
public:
    void Start() override;
    void SetCanvasScalerMatch();

    void DeclareContract(eng::SceneContract& contract) const override;
};

} // namespace sansu
