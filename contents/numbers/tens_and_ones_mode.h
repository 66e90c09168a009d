#pragma once
// Counting tens and ones (15_1): the question says how many tens (level 1), tens and ones
// (levels 2 and 3) or, after a hundred, tens and ones (level 4) a number has, and the
// child types the number digit by digit. The hint writes and speaks the number and shows
// the ten-bundle picture: groups of ten items with exactly that many items.
//
// Mode object:
//   child 1.0.0.0  text: the first count, "が " + count + "こ" (level 1 the tens n;
//                  levels 2-4 the tens digit)
//   child 1.0.1.0  text (levels 2-4): the ones, "が " + ones + "こ"
//   child 1.1      the ten-bundle picture: 12 groups (children 0-11) of 10 items (0-9)
//   child 2        keypad (keys "0" to "9"), child 3.0.0 the answer field, child 4 the
//                  next button. The words around the counts are scene texts.
#include <string>

#include "contents/common/answer_mode.h"
#include "contents/common/multi_digit_entry.h"

namespace sansu {

// What tells the levels apart.
struct TensAndOnesLevel {
    // Level 1 asks only tens: n from tensLo to tensHi, the number 10n. Else the tens digit
    // t from tensLo to tensHi and the ones u from 1 to 9: 10t + u (+ 100 with `hundred`).
    bool tensOnly;
    int tensLo;
    int tensHi;
    bool hundred;
    MultiDigitEntry entry;
};

inline constexpr int kTenBundleGroups = 12;
inline constexpr int kTenBundleItems = 10;

// "が 3こ": how the count texts write a count.
std::string CountText(int count);

class CTensAndOnesMode : public CAnswerMode {
public:
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    // The number the child types: level 1 ten times m_nAnswerNumber, level 4 100 more than
    // it, else m_nAnswerNumber itself.
    int NumberAsked() const;
    const TensAndOnesLevel& Rule() const { return m_Rule; }

protected:
    CTensAndOnesMode(ModeLevel level, TensAndOnesLevel rule) : CAnswerMode(level), m_Rule(rule) {}

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;
    int ExpectedAnswer() const override { return NumberAsked(); }
    void EnterKey(const eng::GameObject& key) override;

private:
    void WriteCounts();
    void LayOutTenBundles(eng::GameObject& picture);

    TensAndOnesLevel m_Rule;
};

} // namespace sansu
