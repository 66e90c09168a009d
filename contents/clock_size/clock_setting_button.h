#pragma once
// The button class of a clock-setting mode. The four step buttons ("PlusButton1",
// "MinusButton1", "PlusButton2", "MinusButton2") act on their own: at pointer-down they
// shrink, step the hand at once (outside the hint state) and start the hold; at
// pointer-up they grow back and the hold ends. They test no lock and play no click, so a
// hold goes on while a star flies in. Every other button of the class (the check and next
// buttons) takes the standard press handling of CModeButton.
#include "contents/common/mode_button.h"

namespace sansu {

// Sets a step button up: clears the press lock, finds the mode and the frame, and listens
// to pointer-down and pointer-up on the button's own object. False when the button is no
// step button (it then starts as a standard mode button).
bool StartClockStepButton(CModeButtonBase& button, ModeLevel level, bool& pressLock);

template <class Self>
class CClockSettingButton : public CModeButton<Self> {
public:
    void Start() override {
        if (!StartClockStepButton(*this, m_ClockLevel, CModeButton<Self>::m_bIsAnimation)) CModeButton<Self>::Start();
    }

protected:
    explicit CClockSettingButton(ModeLevel level) : CModeButton<Self>(level), m_ClockLevel(level) {}

private:
    ModeLevel m_ClockLevel;
};

} // namespace sansu
