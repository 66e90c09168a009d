/*
 * Runs addition and subtraction of multiples of ten, from drawing the numbers to typing the result
 * and showing the hint. The two operands are kept as counts of tens and the answer as the full
 * number, so display code multiplies the operands by ten but not the answer. ShowQuestion empties
 * the answer box and shrinks the picture to nothing, and ShowHintAnswer fills the one and grows
 * the other.
 */
#include "contents/calc/tens_calculation_mode.h"

#include <array>
#include <string>

#include "contents/common/answer_boxes.h"
#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

// The order is that of the boxes in the equation row: DeclareContract uses the index as the child
// number, and EntryText reads the answer box at 2.
constexpr std::array<std::string_view, 3> kBoxNames{"LeftText", "RightText", kTensAnswerBoxName};
constexpr float kPictureInSeconds = 0.2f;

} // namespace

std::span<const std::string_view> CTensCalculationMode::ReadAloudBoxNames() const { return kBoxNames; }

void CTensCalculationMode::DeclareContract(eng::SceneContract& contract) const {
    // Not the common layout: the boxes sit at 1.0, the picture at 1.1, the next button at 3.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    for (int box = 0; box < static_cast<int>(kBoxNames.size()); ++box)
        contract.ChildPath("#1/#0/#" + std::to_string(box) + "/#0");
    // Asking for the last image, child 11, also requires the ones before it.
    contract.ChildPath("#1/#1/#" + std::to_string(kTenBundleImages - 1));
    contract.ChildPath("#2");
    contract.ChildPath("#3");
}

void CTensCalculationMode::CrateQuestion() {
    // L avoids the previous question's L (0 before the first, outside every range).
    DrawNoRepeat(m_Rule.leftLo, m_Rule.leftHi, m_nLeftNumber);
    // The bounds of R move with L to keep the result in range. In kTensAddition3, L = 6 gives R
    // from 10 - 6 = 4 to 12 - 6 = 6, so the sums are 100 to 120.
    const int rightLo = m_Rule.RightLoFor(m_nLeftNumber), rightHi = m_Rule.RightHiFor(m_nLeftNumber);
    // Range leaves out its upper end, hence the + 1.
    m_nRightNumber = eng::Current().random().Range(rightLo, rightHi + 1);
    const int tens = m_Rule.subtraction ? m_nLeftNumber - m_nRightNumber : m_nLeftNumber + m_nRightNumber;
    // 6 and 5 tens make 11, stored as 110.
    m_nAnswerNumber = 10 * tens;
}

void CTensCalculationMode::ShowQuestion() {
    if (eng::Text* left = BoxTextAt(0)) left->SetText(std::to_string(10 * m_nLeftNumber));
    if (eng::Text* right = BoxTextAt(1)) right->SetText(std::to_string(10 * m_nRightNumber));
    if (eng::Text* answer = EntryText()) answer->SetText("");
    if (eng::GameObject* picture = BundlePicture()) {
        HideCounterRow(picture);
        // Hidden until the hint; a grow-in still running from the last hint stops here.
        eng::tween::Kill(*picture);
        picture->transform().SetLocalScale({0, 0, 0});
    }
}

void CTensCalculationMode::ShowHintAnswer() {
    if (eng::Text* answer = EntryText()) answer->SetText(std::to_string(m_nAnswerNumber));
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(m_nAnswerNumber);
    if (eng::GameObject* picture = BundlePicture()) {
        // One bundle stands for ten, so the largest sum, 120, takes all 12 images.
        LayoutCounterRow(picture, m_nAnswerNumber / 10);
        eng::tween::Scale(*picture, 1.0f, kPictureInSeconds);
    }
}

void CTensCalculationMode::EnterKey(const eng::GameObject& key) {
    // Keys are ignored while the hint is up, so the answer it wrote stays intact.
    if (m_bShowHint) return;
    if (eng::Text* field = EntryText()) EnterDigitKey(m_Rule.entry, *field, key, Who());
}

} // namespace sansu
