#pragma once
// Adding and subtracting tens (16_1, 16_2): two multiples of ten with the sign between
// them (the sign is scene text); the child types the result digit by digit. Each number
// box speaks its number when tapped. The hint writes and speaks the result and shows the
// ten-bundle picture, one bundle per ten of the result.
//
// Mode object:
//   child 0       free (the check button "KakuninnButton" lives anywhere by name)
//   child 1.0     the equation row: boxes "LeftText", "RightText", "AnswerText (1)" at its
//                 children 0, 1, 2, each with its text at child 0
//   child 1.1     the ten-bundle picture: 12 bundle images (children 0 to 11)
//   child 2       the keypad (keys "0" to "9")
//   child 3       the <Mode>NextButton
#include <span>
#include <string_view>

#include "contents/common/answer_mode.h"
#include "contents/common/multi_digit_entry.h"

namespace sansu {

inline constexpr int kTenBundleImages = 12;

// One level: L, the tens of the first number, from leftLo to leftHi (never the previous
// question's L); R, the tens of the second, from rightLo + rightLoPerLeft * L to rightHi +
// rightHiPerLeft * L (both ends included); the result 10(L + R) or 10(L - R).
struct TensLevel {
    bool subtraction;
    int leftLo;
    int leftHi;
    int rightLo;
    int rightLoPerLeft;
    int rightHi;
    int rightHiPerLeft;
    MultiDigitEntry entry;

    int RightLoFor(int left) const { return rightLo + rightLoPerLeft * left; }
    int RightHiFor(int left) const { return rightHi + rightHiPerLeft * left; }
};

// 16_1: sums to 50, to 90, and 100 to 120; 16_2: differences from 30 to 50, from 60 to 90
// and from 100 to 120, never below 10.
inline constexpr TensLevel kTensAddition1{false, 1, 4, 1, 0, 5, -1, MultiDigitEntry::TwoDigit};
inline constexpr TensLevel kTensAddition2{false, 3, 8, 1, 0, 9, -1, MultiDigitEntry::TwoDigit};
inline constexpr TensLevel kTensAddition3{false, 6, 9, 10, -1, 12, -1, MultiDigitEntry::ThreeDigitReject};
inline constexpr TensLevel kTensSubtraction1{true, 3, 5, 1, 0, -1, 1, MultiDigitEntry::TwoDigit};
inline constexpr TensLevel kTensSubtraction2{true, 6, 9, 1, 0, -1, 1, MultiDigitEntry::TwoDigit};
inline constexpr TensLevel kTensSubtraction3{true, 10, 12, 3, 0, 9, 0, MultiDigitEntry::ThreeDigitReject};

inline constexpr std::string_view kTensAnswerBoxName = "AnswerText (1)";

class CTensCalculationMode : public CAnswerMode {
public:
    void CrateQuestion() override;
    std::span<const std::string_view> ReadAloudBoxNames() const override;
    void DeclareContract(eng::SceneContract& contract) const override;

    const TensLevel& Rule() const { return m_Rule; }

protected:
    CTensCalculationMode(ModeLevel level, TensLevel rule) : CAnswerMode(level), m_Rule(rule) {}

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override { return BoxTextAt(2); }
    void EnterKey(const eng::GameObject& key) override;

    eng::GameObject* AnswerRow() override { return Part("#1/#0"); }
    eng::GameObject* NextButton() override { return Part("#3"); }
    eng::GameObject* BundlePicture() { return Part("#1/#1"); }

private:
    TensLevel m_Rule;
};

} // namespace sansu
