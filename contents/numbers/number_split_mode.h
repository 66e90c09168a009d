#pragma once
// Splitting a number: the whole (5 to 10) stands above two part boxes, one part given in
// black and the other empty in red; the child types the missing part with one key press.
//
// Mode object: child 1, child 0 the whole (with counter rows: children 0 to 9 its ten
// images, child 10 its number text; without: child 0 its number text); child 1, children
// 1 and 2 the counter rows of the left and the right part (9 images each, with counter
// rows only); child 2 the keypad; child 3, children 0 and 1 the left and the right part
// box (child 0 of each its text); child 4 the next button.
//
// Deviations from the common check step: an empty box is a wrong check and counts, a
// wrong entry stays in the box, and the keys still write (and speak) in the hint state.
#include <string>

#include "contents/common/answer_mode.h"

namespace sansu {

inline constexpr int kSplitWholeImages = 10;
inline constexpr int kSplitPartImages = 9;

class CNumberSplitMode : public CAnswerMode {
public:
    // The whole Q, 5 to 10, never the same twice in a row (0 before the first question).
    int m_nQuestionNumber = 0;
    // True: the missing part (m_nAnswerNumber, 1 to Q - 1) is the left box.
    bool m_bLeft = false;

    void CrateQuestion() override;
    // One-press entry into the missing box, also in the hint state.
    void EnterKey(const eng::GameObject& key) override;

    int GivenNumber() const { return m_nQuestionNumber - m_nAnswerNumber; }
    bool HasCounterRows() const { return m_bCounterRows; }

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    // `counterRows`: the whole and the parts are also shown as counter rows.
    CNumberSplitMode(ModeLevel level, bool counterRows);

    void ShowQuestion() override;
    eng::Text* EntryText() override;
    bool EmptyEntryCountsAsWrong() const override { return true; }
    void ClearWrongEntry() override {}
    float KeypadInSeconds() const override { return 0.1f; }

    // The picture the shown counters take for this question (drawn after the numbers);
    // empty: the counters keep the scene's images.
    virtual std::string DrawPicture() { return {}; }

private:
    void LayOutCounterRows(const std::string& picture);
    // The missing part's box looks selected, the given one plain.
    void MarkBox(int box, bool missing);

    bool m_bCounterRows;
};

} // namespace sansu
