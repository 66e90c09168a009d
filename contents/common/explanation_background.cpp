/*
 * Starts two endless tweens on scene decorations found by name. The chosen form changes only how
 * the first one moves, and each is looked up separately, so a missing decoration does not hold
 * back the other.
 */
#include "contents/common/explanation_background.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr float kTurnTargetDegrees = 330.0f;
constexpr float kSlideTargetX = 200.0f;
constexpr float kObject1Seconds = 4.0f;
constexpr float kDriftTargetY = -550.0f;
constexpr float kObject2Seconds = 5.0f;

eng::GameObject* Decoration(std::string_view name, std::string_view who) {
    eng::GameObject* object = eng::Find(name);
    if (!object)
        eng::LogError(std::string(who) + ": no object '" + std::string(name) + "'; the background leaves it out");
    return object;
}

} // namespace

void StartExplanationBackground(ExplanationBackground form, std::string_view who) {
    if (eng::GameObject* first = Decoration("BGObject1", who)) {
        // Both forms give a TweenHandle, so ease and looping are set once below for either.
        eng::TweenHandle swing = form == ExplanationBackground::Rotating
                                     ? eng::tween::RotateZ(*first, kTurnTargetDegrees, kObject1Seconds)
                                     : eng::tween::MoveX(*first, kSlideTargetX, kObject1Seconds);
        // A loop count of -1 never ends, and Yoyo plays the way back instead of jumping to the
        // start, so a full swing takes 8 s, twice kObject1Seconds.
        swing.SetEase(eng::Ease::InOutQuint).SetLoops(-1, eng::LoopType::Yoyo);
    }
    if (eng::GameObject* second = Decoration("BGObject2", who))
        eng::tween::MoveY(*second, kDriftTargetY, kObject2Seconds)
            .SetEase(eng::Ease::InOutQuad)
            .SetLoops(-1, eng::LoopType::Yoyo);
}

} // namespace sansu
