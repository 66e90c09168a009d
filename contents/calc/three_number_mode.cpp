/*
 * Plays one question of L op C op R typed on the keypad. The draw fills the number fields, showing
 * copies them into the boxes and empties the answer box, and the hint lays out one counter row per
 * box from the same fields. The draw therefore has to run before the other two, and the fields
 * must keep their values until the next draw. Kind, entry style and row lengths come from m_Rule.
 */
#include "contents/calc/three_number_mode.h"

#include <array>
#include <string>

#include "contents/calc/three_number_parts.h"
#include "contents/common/answer_boxes.h"
#include "contents/common/multi_digit_entry.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kLeftBox = 0;
constexpr int kCenterBox = 1;
constexpr int kRightBox = 2;
constexpr int kAnswerBox = 3;
constexpr const char* kFirstSignPath = "#3/#4";
constexpr const char* kSecondSignPath = "#3/#5";

} // namespace

void CThreeNumberMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    const std::array<int, 4> rows{m_Rule.rows.left, m_Rule.rows.center, m_Rule.rows.right, m_Rule.rows.answer};
    for (int box = 0; box < 4; ++box) {
        const std::string path = "#3/#" + std::to_string(box);
        contract.ChildPath(path + "/#0");
        // A path to a row's last image covers the whole row: with 20 answer images this asks for
        // child 19, "#3/#3/#1/#19".
        contract.ChildPath(path + "/#1/#" + std::to_string(rows[box] - 1));
    }
    if (m_Rule.kind == ThreeNumberKind::Mixed) {
        contract.ChildPath(kFirstSignPath);
        contract.ChildPath(kSecondSignPath);
    }
}

void CThreeNumberMode::CrateQuestion() {
    // 10_3 draws its pattern first; L then avoids the previous L whatever its pattern was.
    if (m_Rule.kind == ThreeNumberKind::Mixed) m_bLeftPlus = DrawOperatorPattern();
    // m_nLeftNumber goes in as the previous L and comes back as the new one, so it must not be
    // reset before the call, and q.left needs no copy.
    const ThreeNumberQuestion q = DrawThreeNumbers(m_Rule.kind, LevelNumber(Level()), m_bLeftPlus, m_nLeftNumber);
    m_nCenterNumber = q.center;
    m_nRightNumber = q.right;
    m_nAnswerNumber = q.answer;
}

eng::Text* CThreeNumberMode::EntryText() { return BoxTextAt(kAnswerBox); }

void CThreeNumberMode::EnterKey(const eng::GameObject& key) {
    if (m_Rule.entry == ThreeNumberEntry::OnePress) {
        CAnswerMode::EnterKey(key);
        return;
    }
    // This path bypasses the base handler, so it has to drop keys itself while the hint is shown.
    if (m_bShowHint) return;
    if (eng::Text* field = EntryText()) EnterDigitKey(MultiDigitEntry::TwoDigit, *field, key, Who());
}

void CThreeNumberMode::ShowQuestion() {
    if (m_Rule.kind == ThreeNumberKind::Mixed)
        WriteOperatorPattern(Part(kFirstSignPath), Part(kSecondSignPath), m_bLeftPlus, Who());
    if (eng::Text* text = BoxTextAt(kLeftBox)) text->SetText(std::to_string(m_nLeftNumber));
    if (eng::Text* text = BoxTextAt(kCenterBox)) text->SetText(std::to_string(m_nCenterNumber));
    if (eng::Text* text = BoxTextAt(kRightBox)) text->SetText(std::to_string(m_nRightNumber));
    if (eng::Text* answer = EntryText()) answer->SetText("");
    // The last question's hint may have left its rows laid out.
    for (int box = kLeftBox; box <= kAnswerBox; ++box) HideCounterRow(CounterRowAt(box));
}

void CThreeNumberMode::ShowHintAnswer() {
    CAnswerMode::ShowHintAnswer();
    LayoutCounterRow(CounterRowAt(kLeftBox), m_nLeftNumber);
    LayoutCounterRow(CounterRowAt(kCenterBox), m_nCenterNumber);
    LayoutCounterRow(CounterRowAt(kRightBox), m_nRightNumber);
    LayoutCounterRow(CounterRowAt(kAnswerBox), m_nAnswerNumber);
}

} // namespace sansu
