/*
 * Asks for the missing part of a whole: a question is drawn, shown in two part boxes and, where
 * the level has them, in counter rows, then answered with one key press. CrateQuestion sets the
 * whole, the missing part and its side; the display code only reads them, so it has to run before
 * ShowQuestion. The given part is not stored but follows as whole minus missing part, so the two
 * always add up.
 */
#include "contents/numbers/number_split_mode.h"

#include <optional>
#include <string>

#include "contents/common/counter_grid.h"
#include "contents/common/draws.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr int kWholeLo = 5;
constexpr int kWholeHi = 10;
constexpr int kLeftBox = 0;
constexpr int kRightBox = 1;
constexpr eng::Color kMissingColor{1, 0, 0, 1};
constexpr eng::Color kGivenColor{0, 0, 0, 1};
constexpr const char* kWholePath = "#1/#0";
constexpr const char* kLeftRowPath = "#1/#1";
constexpr const char* kRightRowPath = "#1/#2";
constexpr const char* kMissingBoxSprite = "UI/box_selected";
constexpr const char* kGivenBoxSprite = "UI/box";

// Shows the first `shown` of the first `size` images of `row` (further children are not
// images and keep their scale), gives the shown ones `picture` unless it is empty, and
// places them by the row's counter grid.
void LayOutImages(eng::GameObject* row, int size, int shown, const std::string& picture) {
    if (!row) return;
    for (int i = 0; i < size; ++i) {
        eng::GameObject* image = row->ChildOrNull(i);
        // A row with fewer children than `size` ends the work here, before the images are
        // arranged.
        if (!image) return;
        // Scale 0 hides an image without changing any child index: with 3 shown of 9, images 0 to
        // 2 get scale 1 and images 3 to 8 get 0.
        const float scale = i < shown ? 1.0f : 0.0f;
        image->transform().SetLocalScale({scale, scale, scale});
        if (i < shown && !picture.empty())
            if (auto* component = image->GetComponent<eng::Image>()) component->SetSpritePath(picture);
    }
    ArrangeCounterRow(row, size, shown, true);
}

} // namespace

CNumberSplitMode::CNumberSplitMode(ModeLevel level, bool counterRows)
    : CAnswerMode(level), m_bCounterRows(counterRows) {}

void CNumberSplitMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    const std::string whole = kWholePath;
    if (m_bCounterRows) {
        // The number text comes after the ten images, so its index equals their count; a part row
        // is declared by its last image, index 8.
        contract.ChildPath(whole + "/#" + std::to_string(kSplitWholeImages));
        contract.ChildPath(std::string(kLeftRowPath) + "/#" + std::to_string(kSplitPartImages - 1));
        contract.ChildPath(std::string(kRightRowPath) + "/#" + std::to_string(kSplitPartImages - 1));
    } else {
        contract.ChildPath(whole + "/#0");
    }
    contract.ChildPath("#3/#0/#0");
    contract.ChildPath("#3/#1/#0");
}

void CNumberSplitMode::CrateQuestion() {
    eng::Random& random = eng::Current().random();
    // The whole must be drawn first, as it bounds the part below.
    DrawNoRepeat(kWholeLo, kWholeHi, m_nQuestionNumber);
    m_bLeft = random.Range(0, 2) == 1;
    // Range leaves out its upper end, so neither part can be 0: a whole of 8 gives a missing part
    // from 1 to 7.
    m_nAnswerNumber = random.Range(1, m_nQuestionNumber);
}

eng::Text* CNumberSplitMode::EntryText() { return BoxTextAt(m_bLeft ? kLeftBox : kRightBox); }

void CNumberSplitMode::ShowQuestion() {
    // Drawn once per question, so the whole and both parts share one picture.
    const std::string picture = DrawPicture();
    eng::GameObject* whole = Part(kWholePath);
    if (whole) {
        const int textIndex = m_bCounterRows ? kSplitWholeImages : 0;
        eng::GameObject* textObject = whole->ChildOrNull(textIndex);
        if (auto* text = textObject ? textObject->GetComponent<eng::Text>() : nullptr)
            text->SetText(std::to_string(m_nQuestionNumber));
        else
            eng::LogError(Who() + ": the whole of '" + gameObject().name() + "' has no number text (child " +
                          std::to_string(textIndex) + ")");
    }
    if (m_bCounterRows) LayOutCounterRows(picture);

    // Text and colour are set on both boxes each time because the missing side can change: the box
    // typed into last time may now hold the given number.
    if (eng::Text* missing = EntryText()) {
        missing->SetText("");
        missing->SetColor(kMissingColor);
    }
    if (eng::Text* given = BoxTextAt(m_bLeft ? kRightBox : kLeftBox)) {
        given->SetText(std::to_string(GivenNumber()));
        given->SetColor(kGivenColor);
    }
    MarkBox(m_bLeft ? kLeftBox : kRightBox, true);
    MarkBox(m_bLeft ? kRightBox : kLeftBox, false);
}

void CNumberSplitMode::MarkBox(int box, bool missing) {
    eng::GameObject* object = Box(box);
    if (!object) return;
    // A box without a picture is only plainer; the red text still marks the missing part.
    if (auto* image = object->GetComponent<eng::Image>())
        image->SetSpritePath(missing ? kMissingBoxSprite : kGivenBoxSprite);
}

void CNumberSplitMode::LayOutCounterRows(const std::string& picture) {
    LayOutImages(Part(kWholePath), kSplitWholeImages, m_nQuestionNumber, picture);
    // The rows follow the same side choice as the boxes: a whole of 8 with 3 missing on the left
    // lays out 3 counters left and 5 right.
    eng::GameObject* missingRow = Part(m_bLeft ? kLeftRowPath : kRightRowPath);
    eng::GameObject* givenRow = Part(m_bLeft ? kRightRowPath : kLeftRowPath);
    LayOutImages(missingRow, kSplitPartImages, m_nAnswerNumber, picture);
    LayOutImages(givenRow, kSplitPartImages, GivenNumber(), picture);
}

void CNumberSplitMode::EnterKey(const eng::GameObject& key) {
    const std::optional<int> number = ParseDecimal(key.name());
    if (!number) {
        eng::LogWarning(Who() + ": the key '" + key.name() + "' is named by no number; the press does nothing");
        return;
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
    // The text is replaced, not extended: pressing 3 and then 4 leaves 4.
    if (eng::Text* entry = EntryText()) entry->SetText(key.name());
}

} // namespace sansu
