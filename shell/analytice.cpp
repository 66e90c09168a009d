/*
 * Hands tall-screen match values to the canvas scalers once at scene start: first to the two
 * canvases known by name, then to the remaining root layers of the scene.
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
constexpr const char* kCanvas = "Canvas";
constexpr const char* kTopBarCanvas = "TopBarCanvase";

void SetTallMatch(const char* objectName, float match) {
    // A missing object and a missing scaler end in the same error line, and the other canvases are
    // still handled.
    eng::GameObject* object = eng::Find(objectName);
    auto* scaler = object ? object->GetComponent<eng::CanvasScaler>() : nullptr;
    if (!scaler) {
        eng::LogError(std::string("CAnalytice: no canvas scaler on an object '") + objectName + "'; its fit is kept");
        return;
    }
    scaler->SetTallScreenMatch(kTallRatio, match);
}

} // namespace

void CAnalytice::Start() { SetCanvasScalerMatch(); }

void CAnalytice::SetCanvasScalerMatch() {
    const bool startScene = runtime().ActiveSceneName() == "StartScene";
    SetTallMatch(kCanvas, kTallCanvasMatch);
    // Skipped in "StartScene", where the lookup would otherwise log an error if that scene has no
    // such canvas.
    if (!startScene) SetTallMatch(kTopBarCanvas, kTallTopBarMatch);
    // The other layers of the scene (dialogs, star row, scratch pad) follow "Canvas".
    for (eng::GameObject* root : runtime().Roots()) {
        // Persistent roots do not belong to this scene. The names are skipped because the loop
        // would overwrite the top bar's 0.7 with 0.5. Unlike above, a layer without a scaler is
        // passed over silently.
        if (root->IsPersistent() || root->name() == kCanvas || root->name() == kTopBarCanvas) continue;
        if (!root->GetComponent<eng::Canvas>()) continue;
        if (auto* scaler = root->GetComponent<eng::CanvasScaler>())
            scaler->SetTallScreenMatch(kTallRatio, kTallCanvasMatch);
    }
}

void CAnalytice::DeclareContract(eng::SceneContract& contract) const { contract.Object("Canvas"); }

} // namespace sansu
