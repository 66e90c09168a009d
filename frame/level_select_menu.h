#pragma once
// The level-select menu panel on the scene object "LevelSelectMenu" (registered as
// "CMenu{N}_{k}ContentsSceneLevelSelectMenu"): remembers the page shown, slides the whole
// panel up out of the way when a level starts and back down on the return, and draws the
// page dots, the arrows and the cross-fade of the level titles. Children it reaches by
// index: 3 the level titles (one per page, each with an opacity group and a text), 4 the
// page dots (images), 5 the next arrow, 6 the previous arrow.
#include <functional>

#include "engine/core/component.h"

namespace sansu {

struct ExerciseSceneRow;

class CExerciseLevelSelectMenu final : public eng::Component {
public:
    static constexpr int kTitlesChild = 3;
    static constexpr int kDotsChild = 4;
    static constexpr int kNextArrowChild = 5;
    static constexpr int kPrevArrowChild = 6;

    void Awake() override;
    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The page shown, 1-based; changed only by the page slide, one step at a time.
    int m_nSelectMenu = 1;
    // Direction of the last page slide: true forward, false backward.
    bool m_bMoveLeft = false;

    // Level start: the panel moves off the top and fades out in 0.5 s and lets taps
    // through at once; the end of the move clears the scene lock. A slide down still
    // running is stopped first.
    void LevelSelectMenuMoveUp();
    // Return: the panel comes back to y 0 in 0.4 s (then `callback` runs), fades in over
    // 0.5 s and catches taps at once. A slide up still running is stopped first.
    void LevelSelectMenuMoveDown(std::function<void()> callback);
    void LevelSelectMenuMoveToAnimationComplete();
    // Dot nNumber (1-based) dark, the others white.
    void ChangeSliderStateBar(int nNumber);
    // Shows or hides the arrows after a page slide.
    void YajirushiShowOrHide(int nSliderCount);
    // The title cross-fade: the new page's title gets fValue, the page just left 1 - fValue.
    void SetAlpha(float fValue);

private:
    void WriteTitleCaptions();
    void ScaleArrow(int child, float scale);
    const ExerciseSceneRow* m_Row = nullptr;
};

} // namespace sansu
