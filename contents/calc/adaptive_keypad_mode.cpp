/*
 * Swaps the keypad between two sets of ten keys whenever a slot is selected. SelectBox stores the
 * slot, and ChangeKeyPad shrinks the pad, renames its keys while it is invisible and grows it
 * back. Two nested delayed calls drive this, and a running number lets only the newest change
 * finish and release the scene lock.
 */
#include "contents/calc/adaptive_keypad_mode.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/event_script.h"
#include "frame/exercise_event_script.h"

namespace sansu {
namespace {

constexpr int kKeyCount = 10;
constexpr int kTeenKeyOffset = 10;
constexpr float kHintSeconds = 0.1f;

} // namespace

// The slot has to be stored first, because ChangeKeyPad reads m_nSelectNumber to choose the keys.
void CAdaptiveKeypadStoryMode::SelectBox(int slot) {
    m_nSelectNumber = slot;
    ChangeKeyPad();
    MoveCursorTo(slot);
}

void CAdaptiveKeypadStoryMode::ShowHintAnswer() {
    CEquationStoryMode::ShowHintAnswer();
    if (eng::GameObject* keypad = Part("#2")) eng::tween::Scale(*keypad, 0.0f, kHintSeconds);
}

void CAdaptiveKeypadStoryMode::ChangeKeyPad() {
    eng::GameObject* keypad = Part("#2");
    // Leaving before the lock is taken matters: no delayed call would follow to release it.
    if (!keypad) return;
    // The number the selected slot expects has one digit: keys 0 to 9, else 10 to 19.
    const bool IsKeta1 = SlotTakesOneDigit(m_nSelectNumber);
    // With two changes 0.05 s apart, the first wakes at 0.10 s, finds a newer number and stops.
    // The second relabels at 0.15 s and releases the lock at 0.25 s.
    const int change = ++m_nKeypadChange;
    HoldSceneLock();
    // Stops a shrink or grow still running from an earlier change, which would otherwise work
    // against the new one.
    eng::tween::Kill(*keypad);
    eng::tween::Scale(*keypad, 0.0f, kKeypadRelabelHalfSeconds);
    eng::tween::DelayedCall(*this, kKeypadRelabelHalfSeconds, eng::Guard(this, [this, change, IsKeta1] {
        if (change != m_nKeypadChange) return;
        RelabelKeys(IsKeta1);
        if (eng::GameObject* pad = Part("#2")) eng::tween::Scale(*pad, 1.0f, kKeypadRelabelHalfSeconds);
        eng::tween::DelayedCall(*this, kKeypadRelabelHalfSeconds, eng::Guard(this, [this, change] {
            if (change == m_nKeypadChange) ReleaseSceneLock();
        }));
    }));
}

void CAdaptiveKeypadStoryMode::RelabelKeys(bool IsKeta1) {
    eng::GameObject* keypad = Part("#2");
    if (!keypad) return;
    for (int i = 0; i < kKeyCount; ++i) {
        // Keys are found by position, since their names change with each relabelling. Key 3 is
        // named "3" or "13".
        eng::GameObject* key = keypad->ChildOrNull(i);
        if (!key) {
            eng::LogError(Who() + ": the keypad has no key " + std::to_string(i));
            continue;
        }
        const std::string number = std::to_string(IsKeta1 ? i : i + kTeenKeyOffset);
        key->SetName(number);
        if (auto* label = key->GetComponentInChildren<eng::Text>())
            label->SetText(number);
        else
            eng::LogError(Who() + ": the key " + number + " has no Text for its label");
    }
}

// The flag is a plain bool, so overlapping holds do not add up and one release ends them all.
void CAdaptiveKeypadStoryMode::HoldSceneLock() {
    if (CEventScript* frame = CEventScript::Find()) frame->m_bIsAnimation = true;
}

void CAdaptiveKeypadStoryMode::ReleaseSceneLock() {
    CEventScript* frame = CEventScript::Find();
    if (!frame) return;
    // Once the scene is being left the lock stays on for good.
    if (auto* exercise = dynamic_cast<CExerciseEventScript*>(frame))
        exercise->ReleaseSceneLock();
    else
        frame->m_bIsAnimation = false;
}

} // namespace sansu
