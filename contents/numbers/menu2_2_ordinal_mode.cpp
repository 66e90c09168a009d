/*
 * Runs the n-th from a side question: a side and an ordinal are drawn, written out as rich text,
 * and compared with the item the child last tapped. AnswerItem turns side and ordinal into one
 * item index, and the check, the hint cursor and the hint labels all agree with it. Taps change
 * the selection and the cursor together until the hint is shown; the next question then resets
 * both. The level's rule supplies the wording, the axis and the cursor sizes.
 */
#include "contents/numbers/menu2_2_ordinal_mode.h"

#include <optional>
#include <string>

#include "contents/common/draws.h"
#include "contents/common/mode_parts.h"
#include "contents/common/number_text.h"
#include "contents/numbers/counting_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr float kCursorSeconds = 0.2f;
constexpr eng::Color kCursorOpen{1, 1, 1};
constexpr eng::Color kCursorHint{1, 0, 0};

constexpr const char* kQuestionText = "#1/#0/#0";
constexpr const char* kItems = "#1/#1";
constexpr const char* kCursor = "#1/#4";
constexpr const char* kCheckButtonText = "#2/#0/#0";

// The colour tags of the first side and of the other side.
constexpr const char* kFirstSideColour = "<color=#015E0AFF>";
constexpr const char* kOtherSideColour = "<color=#003468FF>";

// Each "#n" step picks a child by index, so item 2 is "#1/#1/#2" and its label "#1/#1/#2/#1".
std::string ItemPath(int index) { return std::string(kItems) + "/#" + std::to_string(index); }

} // namespace

COrdinalPositionMode::COrdinalPositionMode(ModeLevel level, OrdinalLevel rule)
    : CAnswerMode(level), m_Rule(rule) {}

void COrdinalPositionMode::DeclareContract(eng::SceneContract& contract) const {
    // The base's keypad, answer row and next button are not part of this layout.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath(kQuestionText);
    for (int item = 0; item < kOrdinalItemCount; ++item) contract.ChildPath(ItemPath(item) + "/#1");
    contract.ChildPath(kCursor);
    contract.ChildPath(kCheckButtonText);
}

// --- questions --------------------------------------------------------------------------

void COrdinalPositionMode::CrateQuestion() {
    m_bLeft = eng::Current().random().Range(0, 2) == 1;
    // Only the ordinal goes through the no-repeat draw; the side is drawn separately. The same
    // item can therefore be the answer twice running: the 2nd from the first side and the 4th from
    // the other side are both item 1.
    DrawNoRepeat(0, kOrdinalItemCount - 1, m_nMondaiNumber);
}

bool COrdinalPositionMode::CheckAnswer() { return m_nSelectNumber == AnswerItem(); }

std::string COrdinalPositionMode::QuestionText() const {
    const std::string_view start = m_bLeft ? m_Rule.firstSideStart : m_Rule.otherSideStart;
    // The closing tag ends the red tag left open by the level's start string, so only the number
    // is red.
    return std::string(start) + std::to_string(m_nMondaiNumber + 1) + "</color>ばんめ";
}

// Numbers the items from the asked side: item 1 reads 2 from the first side and 5 - 1 = 4 from the
// other. The answer item's label thus equals the ordinal in the question.
std::string COrdinalPositionMode::HintLabel(int item) const {
    if (m_bLeft) return kFirstSideColour + std::to_string(item + 1) + "ばんめ</color>";
    return kOtherSideColour + std::to_string(kOrdinalItemCount - item) + "ばんめ</color>";
}

void COrdinalPositionMode::ShowQuestion() {
    if (eng::Text* question = TextOn(Part(kQuestionText), Who())) question->SetText(QuestionText());
    ShowLabels(false);
    MoveCursorTo(0);
    SetCursorLook(m_Rule.cursorOpenSize, kCursorOpen);
    SetCheckButtonText("かくにん");
    // Must match the cursor's reset to item 0 above: a check made before any tap judges item 0.
    m_nSelectNumber = 0;
}

// Leaves the selection on the wrong item although the cursor moves to the right one; ShowQuestion
// brings the two together again.
void COrdinalPositionMode::ShowHintAnswer() {
    MoveCursorTo(AnswerItem());
    for (int item = 0; item < kOrdinalItemCount; ++item)
        if (eng::Text* label = TextOn(Label(item), Who())) label->SetText(HintLabel(item));
    ShowLabels(true);
    SetCursorLook(m_Rule.cursorHintSize, kCursorHint);
    SetCheckButtonText("つぎへ");
}

// --- the selection ------------------------------------------------------------------------

void COrdinalPositionMode::EnterKey(const eng::GameObject& item) {
    // Without this a tap would pull the cursor off the answer being shown.
    if (m_bShowHint) return;
    const std::optional<int> index = ParseDecimal(item.name());
    if (!index || *index < 0 || *index >= kOrdinalItemCount) {
        eng::LogWarning(Who() + ": '" + item.name() + "' is no item of the row; the press does nothing");
        return;
    }
    m_nSelectNumber = *index;
    MoveCursorTo(m_nSelectNumber);
}

// --- parts --------------------------------------------------------------------------------

eng::GameObject* COrdinalPositionMode::Item(int index) { return Part(ItemPath(index)); }

eng::GameObject* COrdinalPositionMode::Label(int index) { return Part(ItemPath(index) + "/#1"); }

eng::GameObject* COrdinalPositionMode::Cursor() { return Part(kCursor); }

void COrdinalPositionMode::MoveCursorTo(int item) {
    eng::GameObject* cursor = Cursor();
    eng::GameObject* target = Item(item);
    // EnterKey has already stored the selection, so a missing part costs only the glide, not the
    // judgement.
    if (!cursor || !target) return;
    const eng::Vec3 at = target->transform().position();
    if (m_Rule.axis == OrdinalAxis::Row)
        eng::tween::MoveX(*cursor, at.x, kCursorSeconds);
    else
        eng::tween::MoveY(*cursor, at.y, kCursorSeconds);
}

void COrdinalPositionMode::SetCursorLook(float extent, eng::Color color) {
    eng::GameObject* cursor = Cursor();
    if (!cursor) return;
    // The size across the changing axis is carried over: a row cursor going from 190 to 240 high
    // keeps its width.
    const eng::Vec2 size = cursor->transform().size();
    const eng::Vec2 end = m_Rule.axis == OrdinalAxis::Row ? eng::Vec2{size.x, extent} : eng::Vec2{extent, size.y};
    eng::tween::Size(*cursor, end, kCursorSeconds);
    if (eng::Image* image = ImageOn(cursor, Who())) image->SetColor(color);
}

void COrdinalPositionMode::SetCheckButtonText(const char* text) {
    if (eng::Text* label = TextOn(Part(kCheckButtonText), Who())) label->SetText(text);
}

void COrdinalPositionMode::ShowLabels(bool shown) {
    const float scale = shown ? 1.0f : 0.0f;
    for (int item = 0; item < kOrdinalItemCount; ++item)
        if (eng::GameObject* label = Label(item)) label->transform().SetLocalScale({scale, scale, scale});
}

} // namespace sansu
