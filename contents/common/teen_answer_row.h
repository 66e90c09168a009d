#pragma once
// The answer row of the teen-number contents (8_2 and 8_3, and the carrying and borrowing
// contents 11_2, 11_3, 12_2 and 12_3 on top of it): three read-aloud boxes "LeftText"
// (the first number), "RightText" (the second) and "AnswerText" (the child's entry), each
// with its counter row, and a one-press keypad whose keys enter the whole answer ("10" to
// "19" included).
//
// Mode object: child 2 the keypad, child 3 the answer row (3.0 "LeftText", 3.1
// "RightText", 3.2 "AnswerText"; each box: child 0 its text, child 1 its counter row),
// child 4 the level's next button; "KakuninnButton" anywhere, found by its name. Every
// box, key, check button and next button carries the level's button class.
//
//     SetQuestion   the two given numbers into "LeftText" and "RightText", "AnswerText"
//                   emptied; the counter rows shown for their numbers from the start (the
//                   answer's row too, while its box is still empty) or all hidden
//     ShowHint      the answer into "AnswerText"; rows hidden until now are shown
//     a box tapped  speaks its number (also in the hint state); an empty box is silent
//     a key         one-press entry into "AnswerText" (ignored in the hint state)
//
// A family gives CrateQuestion (the three numbers into m_nLeftNumber, m_nRightNumber,
// m_nAnswerNumber) and, where it adds to the row (split texts, coloured counters),
// overrides ShowQuestion / ShowHintAnswer and calls these first.
#include <span>
#include <string_view>

#include "contents/common/answer_mode.h"

namespace sansu {

// The three box names, in child order; also the read-aloud names.
inline constexpr std::string_view kTeenBoxNames[] = {"LeftText", "RightText", "AnswerText"};
inline constexpr int kTeenLeftBox = 0;
inline constexpr int kTeenRightBox = 1;
inline constexpr int kTeenAnswerBox = 2;

// The images of each box's counter row; 0 where the mode never touches that row.
struct TeenCounterRows {
    int left = 20;
    int right = 10;
    int answer = 20;
};

class CTeenAnswerRowMode : public CAnswerMode {
public:
    std::span<const std::string_view> ReadAloudBoxNames() const override { return kTeenBoxNames; }
    void DeclareContract(eng::SceneContract& contract) const override;

    bool CountersFromStart() const { return m_bCountersFromStart; }
    const TeenCounterRows& CounterRows() const { return m_Rows; }

protected:
    // `countersFromStart`: the rows show their numbers from the question's start (else only
    // with the hint).
    CTeenAnswerRowMode(ModeLevel level, bool countersFromStart, TeenCounterRows rows = {});

    void ShowQuestion() override;
    void ShowHintAnswer() override;
    eng::Text* EntryText() override { return BoxTextAt(kTeenAnswerBox); }

    // Each used row by its number: left m_nLeftNumber, right m_nRightNumber, answer
    // m_nAnswerNumber. At once, without tweens.
    void LayOutCounterRows();
    // Every image of every used row hidden at once.
    void HideCounterRows();
    // The counter row of a box when the mode uses it, else null.
    eng::GameObject* UsedCounterRow(int box);

private:
    int RowImages(int box) const;

    bool m_bCountersFromStart;
    TeenCounterRows m_Rows;
};

} // namespace sansu
