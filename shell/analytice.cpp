/*
 * Adjusts the width-or-height match of the canvas scalers once, at Start, and only on screens more
 * than twice as high as wide. On other screens, or where a scaler is missing, the match set before
 * stays.
 */
#include "shell/analytice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"

namespace sansu {

namespace {

constexpr float kTallRatio = 2.0f;
constexpr float kTallCanvasMatch = 0.5f;
constexpr float kTallTopBarMatch = 0.7f;

void SetMatch(const char* objectName, float match) {
    eng::GameObject* object = eng::Find(objectName);
    auto* scaler = object ? object->GetComponent<eng::CanvasScaler>() : nullptr;
    if (!scaler) {
        eng::LogError(std::string("CAnalytice: no canvas scaler on an object '") + objectName + "'; its fit is kept");
        return;
    }
    scaler->SetMatchWidthOrHeight(match);
}

} // namespace

void CAnalytice::Start() { SetCanvasScalerMatch(); }

void CAnalytice::SetCanvasScalerMatch() {
    const eng::Screen& screen = runtime().screen();
    // Must come before the ratio below, which divides by the width.
    if (screen.Width() <= 0 || screen.Height() <= 0) {
        eng::LogWarning("CAnalytice: the screen has no size yet; the canvas fit is kept");
        return;
    }
    // The limit itself does not count as tall: 1000 by 2000 gives 2 and returns, 1000 by 3000
    // gives 3 and goes on.
    if (screen.Height() / screen.Width() <= kTallRatio) return;
    SetMatch("Canvas", kTallCanvasMatch);
    if (runtime().ActiveSceneName() != "StartScene") SetMatch("TopBarCanvase", kTallTopBarMatch);
}

void CAnalytice::DeclareContract(eng::SceneContract& contract) const { contract.Object("Canvas"); }

} // namespace sansu
