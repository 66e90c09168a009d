#pragma once
// The back key of an exercise scene (registered as "CMenu{N}_{k}ContentsSceneKeyManeger",
// on any object): closes the congratulation dialog when it is up, else leaves the scene
// from the level-select menu or returns from a level to the menu (explanation scenes:
// leaves). Presses are dropped while the scene lock holds and for 0.5 s after each step.
#include "engine/core/component.h"

namespace sansu {

class CExerciseKeyManeger final : public eng::Component {
public:
    CExerciseKeyManeger();

    void Start() override;
    void OnGUI() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // Clears the debounce (reached only by the delayed invocation "DelayRelease").
    void DelayRelease();

    // Set when a press has been acted on, cleared 0.5 s later.
    bool m_bDelay = false;
};

} // namespace sansu
