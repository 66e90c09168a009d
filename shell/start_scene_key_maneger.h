#pragma once
// The start scene's back key: closes the open message box or asks whether to quit.
#include "engine/core/component.h"

namespace sansu {

class CStartSceneKeyManeger : public eng::Component {
public:
    CStartSceneKeyManeger();

    void Start() override;
    void OnGUI() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    void QuitApp();
    void DelayRelease();

    bool m_bDelay = false; // a back press was seen less than 0.5 s ago
};

} // namespace sansu
