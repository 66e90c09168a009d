/*
 * Asks for a number by pictures or by its reading and takes the answer as a count of stars stepped
 * up and down in a row of slots. The rule given to the constructor picks the form of the question
 * and the range of the draw. ShowQuestion empties the slots and zeroes the count; from there Plus
 * and Minus move the count and ChangeImage updates the one slot concerned. CheckAnswer compares
 * the count with AskedNumber, while ShowHintAnswer fills the row itself and swaps the answer
 * controls for the next button.
 */
#include "contents/numbers/menu1_3_counter_mode.h"

#include <iterator>
#include <string>

#include "contents/common/draws.h"
#include "contents/common/mode_parts.h"
#include "contents/numbers/counting_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr float kSlotPopSeconds = 0.1f; // shrink, then grow back as long

const char* const kPictures[] = {
    "Object/apple", "Object/ball",  "Object/book",       "Object/car",    "Object/horse",
    "Object/nashu", "Object/ninjin", "Object/strawberry", "Object/tomato",
};
// Indexed by the number itself, with zero first, so ShowReading uses AskedNumber without an
// offset.
const char* const kReadings[] = {
    "れい/ぜろ", "いち", "に", "さん", "よん/し", "ご", "ろく", "なな/しち", "はち", "きゅう/く",
};

constexpr const char* kQuestion = "#1/#0";
constexpr const char* kAnswerControls = "#2/#0";
constexpr const char* kTugiheButton = "#2/#3";

std::string ChildOf(const char* path, int index) { return std::string(path) + "/#" + std::to_string(index); }

void ScaleAtOnce(eng::GameObject* object, float scale) {
    if (object) object->transform().SetLocalScale({scale, scale, scale});
}

} // namespace

CPlusMinusCounterMode::CPlusMinusCounterMode(ModeLevel level, CounterLevel rule)
    : CAnswerMode(level), m_Rule(rule) {}

void CPlusMinusCounterMode::DeclareContract(eng::SceneContract& contract) const {
    // The base's keypad, answer row and next button are not part of this layout.
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    switch (m_Rule.question) {
    case CounterQuestion::Arrangements:
        // Arrangement m must have a child m, that is at least m + 1 pictures: arrangement 4 needs
        // five.
        for (int m = 0; m < kCounterArrangementCount; ++m) contract.ChildPath(ChildOf(kQuestion, m) + "/#" + std::to_string(m));
        break;
    case CounterQuestion::PictureSlots:
        // Children are addressed by index, so if the last slot exists, the ones before it do too.
        contract.ChildPath(ChildOf(kQuestion, kCounterPictureSlotCount - 1));
        break;
    case CounterQuestion::Reading:
        contract.ChildPath(ChildOf(kQuestion, 0));
        break;
    }
    contract.ChildPath("#1/#1/#" + std::to_string(kCounterSlotCount - 1));
    contract.ChildPath(kAnswerControls);
    contract.ChildPath(kTugiheButton);
}

// --- the run ----------------------------------------------------------------------------

void CPlusMinusCounterMode::BuildTables() {
    // Only the table that the question form uses is filled. The assign replaces old content, so
    // building twice does not double the entries.
    if (m_Rule.question == CounterQuestion::Reading)
        m_JapaneseNumberList.assign(std::begin(kReadings), std::end(kReadings));
    else
        strImageName.assign(std::begin(kPictures), std::end(kPictures));
    m_sprEmpty = LoadCountingSprite("Object/empty");
    m_sprStar = LoadCountingSprite("Object/star");
}

// Drops the mode's own references to the sprites too, so BuildTables has to run again before the
// next question.
void CPlusMinusCounterMode::DropTables() {
    strImageName.clear();
    m_JapaneseNumberList.clear();
    m_sprEmpty.reset();
    m_sprStar.reset();
}

// --- questions --------------------------------------------------------------------------

void CPlusMinusCounterMode::CrateQuestion() { DrawNoRepeat(m_Rule.mondaiLo, m_Rule.mondaiHi, m_nMondaiNumber); }

bool CPlusMinusCounterMode::CheckAnswer() { return m_nSelectCount == AskedNumber(); }

void CPlusMinusCounterMode::ShowQuestion() {
    std::shared_ptr<eng::Sprite> picture;
    // With an empty table the picture stays null and no random index is drawn.
    if (m_Rule.question != CounterQuestion::Reading && !strImageName.empty()) {
        // One picture for the whole question; it may repeat the previous one.
        const int index = eng::Current().random().Range(0, static_cast<int>(strImageName.size()));
        m_strQuestionPicture = strImageName[index];
        picture = LoadCountingSprite(m_strQuestionPicture);
    }
    switch (m_Rule.question) {
    case CounterQuestion::Arrangements: ShowArrangement(picture); break;
    case CounterQuestion::PictureSlots: ShowPictureSlots(picture); break;
    case CounterQuestion::Reading: ShowReading(); break;
    }
    // Slots and count are cleared together, so the counter starts at zero with no star in the row.
    for (int slot = 0; slot < kCounterSlotCount; ++slot) SetSlot(slot, m_sprEmpty);
    ShowAnswerControls(true);
    m_nSelectCount = 0;
}

void CPlusMinusCounterMode::ShowArrangement(const std::shared_ptr<eng::Sprite>& picture) {
    for (int m = 0; m < kCounterArrangementCount; ++m) ScaleAtOnce(Part(ChildOf(kQuestion, m)), 0.0f);
    // The drawn number serves directly as the child index; the other arrangements stay at scale
    // zero.
    eng::GameObject* arrangement = Part(ChildOf(kQuestion, m_nMondaiNumber));
    if (!arrangement) return;
    ScaleAtOnce(arrangement, 1.0f);
    for (const auto& image : arrangement->Children())
        if (eng::Image* shown = ImageOn(image.get(), Who())) ShowSpriteOrNothing(*shown, picture);
}

void CPlusMinusCounterMode::ShowPictureSlots(const std::shared_ptr<eng::Sprite>& picture) {
    for (int slot = 0; slot < kCounterPictureSlotCount; ++slot) ScaleAtOnce(Part(ChildOf(kQuestion, slot)), 0.0f);
    // The drawn number is the last index, not a count: 4 fills slots 0 to 4 and shows five
    // pictures. The second bound stops at the end of the row.
    for (int slot = 0; slot <= m_nMondaiNumber && slot < kCounterPictureSlotCount; ++slot) {
        eng::GameObject* object = Part(ChildOf(kQuestion, slot));
        if (eng::Image* shown = ImageOn(object, Who())) ShowSpriteOrNothing(*shown, picture);
        ScaleAtOnce(object, 1.0f);
    }
}

void CPlusMinusCounterMode::ShowReading() {
    eng::Text* text = TextOn(Part(ChildOf(kQuestion, 0)), Who());
    if (!text) return;
    const int asked = AskedNumber();
    // A number outside the table leaves the text as it was.
    if (asked >= 0 && asked < static_cast<int>(m_JapaneseNumberList.size())) text->SetText(m_JapaneseNumberList[asked]);
}

void CPlusMinusCounterMode::ShowHintAnswer() {
    for (int slot = 0; slot < kCounterSlotCount; ++slot) SetSlot(slot, m_sprEmpty);
    // Counts as ShowPictureSlots does, so 4 gives five stars. The row is emptied first because the
    // answer may have left more stars than that.
    for (int slot = 0; slot <= m_nMondaiNumber && slot < kCounterSlotCount; ++slot) SetSlot(slot, m_sprStar);
    ShowAnswerControls(false);
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(AskedNumber());
}

// Shows one of the two at a time, by scale alone; neither object is deactivated here.
void CPlusMinusCounterMode::ShowAnswerControls(bool answering) {
    ScaleAtOnce(Part(kAnswerControls), answering ? 1.0f : 0.0f);
    ScaleAtOnce(Part(kTugiheButton), answering ? 0.0f : 1.0f);
}

// --- the counter ------------------------------------------------------------------------

bool CPlusMinusCounterMode::HandleNamedButton(eng::GameObject& button) {
    const std::string& name = button.name();
    if (name == "PlusButton") {
        // During the hint the press is swallowed but still reported as handled, so the stars of
        // the solution stay unchanged.
        if (!m_bShowHint) Plus();
        return true;
    }
    if (name == "MinusButton") {
        if (!m_bShowHint) Minus();
        return true;
    }
    if (name == "TugiheButton") {
        SetQuestion();
        return true;
    }
    return false;
}

void CPlusMinusCounterMode::EnterKey(const eng::GameObject& key) {
    eng::LogWarning(Who() + ": '" + key.name() + "' is no button of the counter; the press does nothing");
}

// Steps first, then clamps: a press at kCounterMax restores the count and returns before
// ChangeImage, so no slot changes and no number is spoken.
void CPlusMinusCounterMode::Plus() {
    m_nSelectCount += 1;
    if (m_nSelectCount > kCounterMax) {
        m_nSelectCount = kCounterMax;
        return;
    }
    ChangeImage(true);
}

// Going from 1 to 0 still speaks the new count; a further press at 0 does nothing.
void CPlusMinusCounterMode::Minus() {
    m_nSelectCount -= 1;
    if (m_nSelectCount < 0) {
        m_nSelectCount = 0;
        return;
    }
    ChangeImage(false);
}

void CPlusMinusCounterMode::ChangeImage(bool bPlus) {
    // The count has already moved. From 2 to 3 the slot is 3 - 1 = 2, from 3 to 2 it is 2 again,
    // so both directions act on the last star of the row.
    const int index = bPlus ? m_nSelectCount - 1 : m_nSelectCount;
    if (eng::GameObject* slot = Slot(index)) {
        // The callback gets a handle and not the pointer, because the slot may be gone when the
        // shrink ends 0.1 s later.
        eng::Handle<eng::GameObject> popped = slot->SelfHandle();
        eng::tween::Scale(*slot, 0.0f, kSlotPopSeconds).OnComplete(eng::Guard(this, [this, popped, bPlus] {
            eng::GameObject* shrunk = popped.Get();
            if (!shrunk) return;
            // The look is taken now: the star after a plus, the empty slot after a minus.
            if (eng::Image* image = ImageOn(shrunk, Who())) ShowSpriteOrNothing(*image, bPlus ? m_sprStar : m_sprEmpty);
            eng::tween::Scale(*shrunk, 1.0f, kSlotPopSeconds);
        }));
    }
    // Speaks the new count at once, without waiting for the pop, and also when the slot was not
    // found.
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(m_nSelectCount);
}

eng::GameObject* CPlusMinusCounterMode::Slot(int index) { return Part("#1/#1/#" + std::to_string(index)); }

void CPlusMinusCounterMode::SetSlot(int index, const std::shared_ptr<eng::Sprite>& sprite) {
    if (eng::Image* image = ImageOn(Slot(index), Who())) ShowSpriteOrNothing(*image, sprite);
}

} // namespace sansu
