#pragma once
// Counting with the plus/minus counter (content 1_3): the question shows a number of
// pictures or the reading of a number, the child sets a counter of nine star slots to that
// number with "PlusButton" and "MinusButton" (each step pops one slot and speaks the new
// count) and checks with "KakuninButton". The third wrong check shows the right count;
// "TugiheButton" then moves on. A wrong count stays as the child left it.
//
// Mode object:
//   child 0              backdrop (scene data the mode does not touch)
//   child 1, child 0     the question: Easy five arrangements (arrangement m holds m + 1
//                        images), Nomal ten picture slots, Difficult: its child 0 carries
//                        the reading text
//   child 1, child 1     the counter: nine slot images in a row (slot i lit iff i < count)
//   child 2, child 0     the answer controls: "PlusButton", "MinusButton", "KakuninButton"
//   child 2, child 3     "TugiheButton", shown only in the hint state
#include <memory>
#include <string>
#include <vector>

#include "contents/common/answer_mode.h"

namespace eng {
class Image;
struct Sprite;
} // namespace eng

namespace sansu {

enum class CounterQuestion {
    Arrangements, // Easy: the pictures of arrangement m
    PictureSlots, // Nomal: picture slots 0..m
    Reading,      // Difficult: the reading of m + 1
};

// What tells the levels apart: the question's form and the range of m (both ends
// included; the number asked is m + 1).
struct CounterLevel {
    CounterQuestion question;
    int mondaiLo;
    int mondaiHi;
};

inline constexpr int kCounterSlotCount = 9;
inline constexpr int kCounterMax = 9;
inline constexpr int kCounterArrangementCount = 5;
inline constexpr int kCounterPictureSlotCount = 10;

class CPlusMinusCounterMode : public CAnswerMode {
public:
    // The pictures a question may show (Easy, Nomal) or the readings of 0 to 9
    // (Difficult); built by StartMode, dropped by DestoryObject.
    std::vector<std::string> strImageName;
    std::vector<std::string> m_JapaneseNumberList;
    // The off and on look of a counter slot.
    std::shared_ptr<eng::Sprite> m_sprEmpty;
    std::shared_ptr<eng::Sprite> m_sprStar;
    // The question m (the number asked is m + 1); -1 until the first question of the
    // visit, so that one may take any value.
    int m_nMondaiNumber = -1;
    // The counter, 0 to 9.
    int m_nSelectCount = 0;
    // The names this content gives the base's wrong-check count and hint flag.
    int& m_nFalseeCount = m_nFalseCount;
    bool& m_bHintShow = m_bShowHint;

    void CrateQuestion() override;
    // True iff the counter shows the number asked.
    bool CheckAnswer() override;
    // Pops the slot just lit (plus) or just cleared (minus) and speaks the new count.
    void ChangeImage(bool bPlus);

    // m + 1.
    int AskedNumber() const { return m_nMondaiNumber + 1; }
    const CounterLevel& Rule() const { return m_Rule; }
    // The picture the current question shows (Easy, Nomal); empty before the first one.
    const std::string& QuestionPicture() const { return m_strQuestionPicture; }

    std::string_view CheckButtonName() const override { return "KakuninButton"; }
    // "PlusButton", "MinusButton" (both ignored in the hint state) and "TugiheButton".
    bool HandleNamedButton(eng::GameObject& button) override;
    // The content has no number keys: any other name logs one line and does nothing.
    void EnterKey(const eng::GameObject& key) override;

    void DeclareContract(eng::SceneContract& contract) const override;

protected:
    CPlusMinusCounterMode(ModeLevel level, CounterLevel rule);

    void BuildTables() override;
    void DropTables() override;
    void ShowQuestion() override;
    void ShowHintAnswer() override;

    // The answer is the counter, never a text: every check is judged (a count of 0 is a
    // wrong answer like any other) and a wrong count is kept.
    eng::Text* EntryText() override { return nullptr; }
    EntryState CheckedEntry() override { return EntryState::Given; }
    void ClearWrongEntry() override {}
    // The mode shows and hides its answer controls and "TugiheButton" itself, at once.
    eng::GameObject* Keypad() override { return nullptr; }
    eng::GameObject* NextButton() override { return nullptr; }

private:
    void Plus();
    void Minus();
    void ShowArrangement(const std::shared_ptr<eng::Sprite>& picture);
    void ShowPictureSlots(const std::shared_ptr<eng::Sprite>& picture);
    void ShowReading();
    // Slot i shows `sprite` at once.
    void SetSlot(int index, const std::shared_ptr<eng::Sprite>& sprite);
    void ShowAnswerControls(bool answering);
    eng::GameObject* Slot(int index);

    CounterLevel m_Rule;
    std::string m_strQuestionPicture;
};

} // namespace sansu
