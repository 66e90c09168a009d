#pragma once
// Three-number calculations, levels 1 to 3 of 10_1, 10_2 and 10_3: the child sees L, C and R
// in three boxes and types the result of L op C op R into the answer box (one key press,
// or digit by digit in the two-digit levels). Under every box lies a counter row that
// stays hidden until the hint shows it.
//
// Mode object:
//   child 0, 1   free (the scene puts the check button and a card there)
//   child 2      the keypad
//   child 3      the equation: 3.0 "LeftText", 3.1 "CenterText", 3.2 "RightText",
//                3.3 "AnswerText" (each box: child 0 its text, child 1 its counter row);
//                10_3: 3.4 and 3.5 the two operator texts (a Text on the object itself)
//   child 4      the level's next button
// The four boxes read their number aloud when tapped, also in the hint state. In 10_1 and
// 10_2 the signs are scene data; 10_3 writes its pattern into 3.4 and 3.5 each question.
#include <span>
#include <string_view>

#include "contents/calc/three_number_draws.h"
#include "contents/common/answer_mode.h"

namespace sansu {

enum class ThreeNumberEntry {
    OnePress, // one key enters the whole answer (the keypad holds every answer)
    TwoDigit, // digit by digit, up to two digits
};

// The images of each box's counter row.
struct ThreeNumberRows {
    int left = 9;
    int center = 9;
    int right = 9;
    int answer = 20;
};

// What tells the levels apart.
struct ThreeNumberLevel {
    ThreeNumberKind kind;
    ThreeNumberEntry entry;
    ThreeNumberRows rows;
};

// The box names in child order; also the read-aloud names.
inline constexpr std::string_view kThreeNumberBoxNames[] = {"LeftText", "CenterText", "RightText", "AnswerText"};

class CThreeNumberMode : public CAnswerMode {
public:
    int m_nCenterNumber = 0; // C, the second number
    bool m_bLeftPlus = true; // 10_3: the pattern of the question, true = L ＋ C － R

    void CrateQuestion() override;
    std::span<const std::string_view> ReadAloudBoxNames() const override { return kThreeNumberBoxNames; }
    void DeclareContract(eng::SceneContract& contract) const override;

    const ThreeNumberLevel& Rule() const { return m_Rule; }

protected:
    CThreeNumberMode(ModeLevel level, ThreeNumberLevel rule) : CAnswerMode(level), m_Rule(rule) {}

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override;
    void EnterKey(const eng::GameObject& key) override;

private:
    ThreeNumberLevel m_Rule;
};

} // namespace sansu
