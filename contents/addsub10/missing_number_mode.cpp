#include "contents/addsub10/missing_number_mode.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr int kLeftBox = 0;
constexpr int kRightBox = 1;
constexpr int kAnswerBox = 2;
constexpr eng::Color kBlankColor{1, 0, 0, 1};
constexpr eng::Color kGivenColor{0, 0, 0, 1};
constexpr const char* kBlankBoxSprite = "UI/box_selected";
constexpr const char* kGivenBoxSprite = "UI/box";

} // namespace

void CMissingNumberMode::CrateQuestion() {
    COneDigitMode::CrateQuestion();
    m_bLeft = !m_bLeft;
}

eng::Text* CMissingNumberMode::EntryText() { return BoxTextAt(m_bLeft ? kLeftBox : kRightBox); }

void CMissingNumberMode::ShowQuestion() {
    // The one-digit layout (numbers and counter rows), then the blank and the given result.
    COneDigitMode::ShowQuestion();
    const int blank = m_bLeft ? kLeftBox : kRightBox;
    const int given = m_bLeft ? kRightBox : kLeftBox;
    if (eng::Text* text = BoxTextAt(blank)) {
        text->SetText("");
        text->SetColor(kBlankColor);
    }
    if (eng::Text* text = BoxTextAt(given)) {
        text->SetText(std::to_string(m_bLeft ? m_nRightNumber : m_nLeftNumber));
        text->SetColor(kGivenColor);
    }
    if (eng::Text* answer = BoxTextAt(kAnswerBox)) answer->SetText(std::to_string(m_nAnswerNumber));
    MarkBox(blank, true);
    MarkBox(given, false);
}

void CMissingNumberMode::MarkBox(int box, bool blank) {
    eng::GameObject* object = Box(box);
    if (!object) return;
    // A box without a picture is only plainer; the red text still marks the blank.
    if (auto* image = object->GetComponent<eng::Image>())
        image->SetSpritePath(blank ? kBlankBoxSprite : kGivenBoxSprite);
}

} // namespace sansu
