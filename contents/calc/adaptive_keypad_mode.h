#pragma once
// Levels 2 and 3 of "Menu14_1ContentsScene": a slot may need a one-digit or a two-digit
// number, and the keypad adapts so that every slot still takes exactly one press. At every
// change of the selection (a new question, a number key, a slot tap) ChangeKeyPad shrinks
// the keypad away in 0.1 s, names and labels its keys 0 to 9 (the number expected in the
// selected slot has one digit) or 10 to 19 (two digits), and grows it back in 0.1 s.
//
// The scene lock (m_bIsAnimation of "EventScript") is held for those 0.2 s and released
// when the keypad is back, also when the frame had set it (the level menu still sliding
// up, a star flying in); during a return to the level menu the release does nothing and
// the return's own end frees the scene. Only the latest relabelling releases it; the
// release runs on delayed calls of this mode, so a tween stopped on the keypad cannot
// leave the scene locked. The keys are the keypad's children 0 to 9; a key shows its
// label in its own Text (else in the first Text below it).
#include "contents/calc/equation_story_mode.h"

namespace sansu {

inline constexpr float kKeypadRelabelHalfSeconds = 0.1f;

class CAdaptiveKeypadStoryMode : public CEquationStoryMode {
public:
    void ChangeKeyPad();

    // True when the number expected in the slot (L, R, the result) has one digit.
    bool SlotTakesOneDigit(int slot) const { return RightNumberOfBox(slot) <= 9; }

protected:
    using CEquationStoryMode::CEquationStoryMode;

    // The keypad comes and goes with ChangeKeyPad, not with the common question start.
    eng::GameObject* Keypad() override { return nullptr; }
    void SelectBox(int slot) override;
    void ShowHintAnswer() override;

private:
    void RelabelKeys(bool IsKeta1);
    void HoldSceneLock();
    void ReleaseSceneLock();

    int m_nKeypadChange = 0; // counts the relabellings; only the latest may finish
};

} // namespace sansu
