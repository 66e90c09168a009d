#include "contents/calc/borrowing_mode.h"

#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/ui/image.h"

namespace sansu {
namespace {

constexpr int kTen = 10;
constexpr int kMostOnesBelowSubtrahend = 9; // M - 10 < s, so M <= s + 9
constexpr int kRowImages = 20;

// Image i of the row takes the colour; a row or image that is missing is skipped (the
// missing row was logged where it was looked up).
void Colour(eng::GameObject* row, int i, eng::Color color) {
    if (!row) return;
    eng::GameObject* image = row->ChildOrNull(i);
    if (!image) return;
    if (auto* picture = image->GetComponent<eng::Image>()) picture->SetColor(color);
}

} // namespace

void CBorrowingMode::CrateQuestion() {
    eng::Random& random = eng::Current().random();
    if (m_Rule.draw == BorrowDraw::MinuendFirst) {
        m_nLeftNumber = DrawNoRepeat(m_Rule.minuendLo, m_Rule.minuendHi, m_nLeftNumber);
        m_nRightNumber = random.Range(m_Rule.subtrahendLo, m_Rule.subtrahendHi + 1);
    } else {
        m_nRightNumber = DrawNoRepeat(m_Rule.subtrahendLo, m_Rule.subtrahendHi, m_nRightNumber);
        m_nLeftNumber = random.Range(m_Rule.minuendLo, m_nRightNumber + kMostOnesBelowSubtrahend + 1);
    }
    m_nAnswerNumber = m_nLeftNumber - m_nRightNumber;
}

void CBorrowingMode::ShowQuestion() {
    CTeenAnswerRowMode::ShowQuestion(); // numbers written, every counter hidden
    ColourCounters();
}

void CBorrowingMode::ColourCounters() {
    eng::GameObject* left = UsedCounterRow(kTeenLeftBox);
    eng::GameObject* right = UsedCounterRow(kTeenRightBox);
    eng::GameObject* answer = UsedCounterRow(kTeenAnswerBox);
    const int ones = m_nLeftNumber - kTen;
    for (int i = 0; i < kRowImages; ++i) {
        // The minuend: a red ten, then its ones in blue.
        Colour(left, i, i < kTen ? kTenCounterColor : kOnesCounterColor);
        // 12_3 takes the ones away first (blue), then the rest from the ten (red).
        if (m_Rule.method == BorrowMethod::OnesFirst && i < kTen)
            Colour(right, i, i < ones ? kOnesCounterColor : kTenCounterColor);
        // 12_2 keeps what is left of the ten (red), then the ones of the minuend (blue).
        if (m_Rule.method == BorrowMethod::FromTheTen)
            Colour(answer, i, i < kTen - m_nRightNumber ? kTenCounterColor : kOnesCounterColor);
    }
}

} // namespace sansu
