#pragma once
// The make-ten split (11_3, "さくらんぼ けいさん": 8 + 5, the 5 split into 2 and 3, 10 + 3 =
// 13) on the teen answer row. Neither addend repeats the previous question's. Besides the
// three boxes the answer row holds the split: child 3.5.0 shows 10 - L (the part of the
// second addend that fills the first up to ten), child 3.5.1 shows L + R - 10 (the rest).
// Level by level less of the split is shown at the start and more is left to the hint.
// Only the sum's counter row (child 3.2.1, 20 pictures) is used, and only in the hint.
#include "contents/common/teen_answer_row.h"

namespace eng {
class Text;
} // namespace eng

namespace sansu {

// How much of the split a question shows before the hint.
enum class SplitShown { Both, FirstOnly, None };

struct MakeTenSplitLevel {
    int leftLo; // both addends drawn without repeating the previous question's
    int leftHi;
    int rightLo;
    int rightHi;
    SplitShown shown;
};

inline constexpr TeenCounterRows kMakeTenSplitRows{0, 0, 20};
inline constexpr int kSplitChild = 5; // of the answer row

class CMakeTenSplitMode : public CTeenAnswerRowMode {
public:
    void CrateQuestion() override;
    void DeclareContract(eng::SceneContract& contract) const override;
    const MakeTenSplitLevel& Rule() const { return m_Rule; }

protected:
    CMakeTenSplitMode(ModeLevel level, MakeTenSplitLevel rule)
        : CTeenAnswerRowMode(level, false, kMakeTenSplitRows), m_Rule(rule) {}

    void ShowQuestion() override;
    void ShowHintAnswer() override;

private:
    // Child 3.5.0 (part 0) and 3.5.1 (part 1); null after one log line.
    eng::Text* SplitText(int part);
    void WriteSplitPart(int part, bool shown);

    MakeTenSplitLevel m_Rule;
};

} // namespace sansu
