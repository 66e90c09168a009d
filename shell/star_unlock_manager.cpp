/*
 * Shows the earned stars at once, or flies a newly earned one into its slot. Both ways reach a
 * star through Star(), which logs a missing one and returns null so that the caller can skip it.
 * The flight has two stages joined at kGrowSeconds: the star first grows while it spins, then
 * moves and shrinks while the sparkle trail moves with it. The caller's callback hangs on the
 * shrink and the trail's cleanup on the trail's own move, so neither waits for the other.
 */
#include "shell/star_unlock_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/particle_system.h"

namespace sansu {

eng::Handle<CStarUnlockManager> CStarUnlockManager::m_StarUnlockManager;

namespace {

constexpr int kSlotCount = 5;
constexpr int kParticleChild = 5;
constexpr float kRiseFrom = -550.0f;      // the star starts this far below its slot
constexpr float kParticleDepth = 600.0f;
constexpr float kGrowScale = 10.0f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSpinSeconds = 1.6f;
constexpr float kFlySeconds = 0.7f;
constexpr float kShrinkSeconds = 0.8f;

} // namespace

CStarUnlockManager::CStarUnlockManager() {
    RegisterMethod("ParticlaAnimationEnd", [this] { ParticlaAnimationEnd(); });
}

CStarUnlockManager* CStarUnlockManager::Instance() {
    // Only a successful search is cached. After a failure the handle stays empty and the next call
    // searches and logs again.
    if (auto* live = m_StarUnlockManager.Get()) return live;
    auto* found = eng::FindObjectOfType<CStarUnlockManager>();
    if (!found) {
        eng::LogError("CStarUnlockManager - Instance error");
        return nullptr;
    }
    m_StarUnlockManager = found->HandleAs<CStarUnlockManager>();
    return found;
}

eng::GameObject* CStarUnlockManager::Star(int index) const {
    eng::GameObject* slot = gameObject().ChildOrNull(index);
    eng::GameObject* star = slot ? slot->ChildOrNull(0) : nullptr;
    if (!star)
        eng::LogError("CStarUnlockManager: '" + gameObject().name() + "' has no star at #" + std::to_string(index) +
                      "/#0");
    return star;
}

void CStarUnlockManager::SetUnlockStar(int nUnlockCount) {
    // With nUnlockCount 3, slots 0 to 2 get scale one and slots 3 and 4 get scale zero. Zero or
    // less hides the whole row, and 5 or more shows all of it.
    for (int i = 0; i < kSlotCount; ++i)
        if (eng::GameObject* star = Star(i))
            star->transform().SetLocalScale(i < nUnlockCount ? eng::Vec3::One() : eng::Vec3{0, 0, 0});
}

void CStarUnlockManager::PlayUnlockAnimation(int nUnlockCount, std::function<void()> CompleteCallback) {
    // CompleteCallback does not run on this path, nor when the star is missing below, so a caller
    // must not count on it for a number outside 1 to 5.
    if (nUnlockCount < 1 || nUnlockCount > kSlotCount) {
        eng::LogWarning("CStarUnlockManager: no slot for star " + std::to_string(nUnlockCount) + "; nothing flies");
        return;
    }
    eng::GameObject* star = Star(nUnlockCount - 1);
    if (!star) return;
    // The star's position is relative to its slot, so the slot's own x has to be taken off again:
    // in an unscaled slot at x 200 the star starts at -200, which is x 0 of the row.
    const float slotX = star->parent()->transform().localPosition().x;

    // The star starts at the row's horizontal origin, far below its slot, grows and spins.
    star->transform().SetLocalPosition({-slotX, kRiseFrom, 1});
    const float startWorldX = star->transform().position().x;
    eng::tween::Scale(*star, eng::Vec3{kGrowScale, kGrowScale, kGrowScale}, kGrowSeconds)
        .SetEase(eng::Ease::InOutQuart);
    eng::tween::RotateZ(*star, 360.0f, kSpinSeconds, eng::RotateMode::FastBeyond360);

    // Then it flies into its slot and shrinks to its normal size.
    eng::tween::LocalMove(*star, {0, 0, 0}, kFlySeconds).SetDelay(kGrowSeconds).SetEase(eng::Ease::InOutQuad);
    // This second scale tween waits until the growth has ended, so the two never drive the scale
    // together. It ends at 0.5 + 0.8 = 1.3 s, after the move at 1.2 s, which is why the callback
    // sits here.
    eng::tween::Scale(*star, eng::Vec3::One(), kShrinkSeconds)
        .SetDelay(kGrowSeconds)
        .SetEase(eng::Ease::InOutQuint)
        .OnComplete([cb = std::move(CompleteCallback)] {
            // An empty std::function throws when called, so a caller may pass none.
            if (cb) cb();
        });

    // The sparkle trail rises with it and is put away when it arrives.
    eng::GameObject* particle = gameObject().ChildOrNull(kParticleChild);
    if (!particle) {
        eng::LogError("CStarUnlockManager: '" + gameObject().name() + "' has no sparkle object at #5");
        return;
    }
    // ParticlaAnimationEnd leaves the trail at scale zero, so each flight has to show it again.
    particle->transform().SetLocalScale(eng::Vec3::One());
    particle->transform().SetLocalPosition({0, kRiseFrom, kParticleDepth});
    if (auto* effect = particle->GetComponent<eng::ParticleSystem>()) effect->Play();
    // Delay, duration, ease and the rise from kRiseFrom to 0 equal those of the star's move, which
    // keeps the trail level with the star. Change them together.
    eng::tween::LocalMove(*particle, {startWorldX, 0, kParticleDepth}, kFlySeconds)
        .SetDelay(kGrowSeconds)
        .SetEase(eng::Ease::InOutQuad)
        .OnComplete(eng::Guard(this, [this] { ParticlaAnimationEnd(); }));
}

void CStarUnlockManager::ParticlaAnimationEnd() {
    eng::GameObject* particle = gameObject().ChildOrNull(kParticleChild);
    if (!particle) return;
    if (auto* effect = particle->GetComponent<eng::ParticleSystem>()) effect->Stop();
    particle->transform().SetLocalScale({0, 0, 0});
}

void CStarUnlockManager::DeclareContract(eng::SceneContract& contract) const {
    // Covers the paths "#0/#0" to "#4/#0" that Star() walks; "#5" below is kParticleChild.
    for (int i = 0; i < kSlotCount; ++i) contract.ChildPath("#" + std::to_string(i) + "/#0");
    contract.ChildPath("#5");
}

} // namespace sansu
