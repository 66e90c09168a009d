#pragma once
// The star row of an exercise scene: five slots (children 0-4, each with its star as child
// 0) and a sparkle trail (child 5). Every exercise scene holds one; it is found, never made.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng { class GameObject; }

namespace sansu {

class CStarUnlockManager : public eng::Component {
public:
    CStarUnlockManager();

    // The scene's star row, or null after the line "CStarUnlockManager - Instance error".
    static CStarUnlockManager* Instance();

    // Shows the stars of slots below nUnlockCount and hides the others, at once.
    void SetUnlockStar(int nUnlockCount);
    // Flies star nUnlockCount (1-5) into its slot with a sparkle trail; CompleteCallback
    // runs once, 1.3 s later. Other numbers do nothing.
    void PlayUnlockAnimation(int nUnlockCount, std::function<void()> CompleteCallback);
    // Stops and hides the sparkle trail.
    void ParticlaAnimationEnd();

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    // The star picture of slot `index`, or null after a log line.
    eng::GameObject* Star(int index) const;

    static eng::Handle<CStarUnlockManager> m_StarUnlockManager;
};

} // namespace sansu
