/*
 * Asks for a number given as counts of tens and ones. CrateQuestion stores a compact value in
 * m_nAnswerNumber: the bare tens on a tens-only level, otherwise tens and ones without any
 * hundred. WriteCounts reads that value directly, while the expected answer, the hint and the
 * picture go through NumberAsked. ShowQuestion prepares the picture and hides it, and
 * ShowHintAnswer reveals it.
 */
#include "contents/numbers/tens_and_ones_mode.h"

#include "contents/common/draws.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kTensCountPath = "#1/#0/#0/#0";
constexpr const char* kOnesCountPath = "#1/#0/#1/#0";
constexpr const char* kPicturePath = "#1/#1";
constexpr const char* kAnswerPath = "#3/#0/#0";
constexpr int kOnesLo = 1;
constexpr int kOnesHi = 9;
constexpr int kHundred = 100;
constexpr float kPictureInSeconds = 0.2f;

void SetScale(eng::GameObject& object, float scale) { object.transform().SetLocalScale({scale, scale, scale}); }

} // namespace

std::string CountText(int count) { return "が " + std::to_string(count) + "こ"; }

void CTensAndOnesMode::DeclareContract(eng::SceneContract& contract) const {
    CAnswerMode::DeclareContract(contract);
    contract.ChildPath(kTensCountPath);
    // A tens-only question writes no ones count, so its scene need not have that text.
    if (!m_Rule.tensOnly) contract.ChildPath(kOnesCountPath);
    contract.ChildPath(std::string(kPicturePath) + "/#" + std::to_string(kTenBundleGroups - 1) + "/#" +
                       std::to_string(kTenBundleItems - 1));
    contract.ChildPath(kAnswerPath);
}

int CTensAndOnesMode::NumberAsked() const {
    // A stored 7 means 70 on a tens-only level; a stored 14 means 114 with the hundred and 14
    // without.
    if (m_Rule.tensOnly) return 10 * m_nAnswerNumber;
    return m_Rule.hundred ? kHundred + m_nAnswerNumber : m_nAnswerNumber;
}

void CTensAndOnesMode::CrateQuestion() {
    // The tens of the previous question, which the draw avoids (0 before the first).
    int previousTens = m_Rule.tensOnly ? m_nAnswerNumber : m_nAnswerNumber / 10;
    // The stored value may hold tens and ones together, so the previous tens go in as a local:
    // after 47 the draw avoids 4. The ones may repeat.
    const int tens = DrawNoRepeat(m_Rule.tensLo, m_Rule.tensHi, previousTens);
    if (m_Rule.tensOnly) {
        m_nAnswerNumber = tens;
        return;
    }
    // Range leaves out its upper end, hence the + 1. Ones run from 1 to 9, so the ones count is
    // never 0.
    const int ones = eng::Current().random().Range(kOnesLo, kOnesHi + 1);
    m_nAnswerNumber = 10 * tens + ones;
}

eng::Text* CTensAndOnesMode::EntryText() {
    eng::GameObject* field = Part(kAnswerPath);
    if (!field) return nullptr;
    auto* text = field->GetComponent<eng::Text>();
    if (!text) eng::LogError(Who() + ": the answer field of '" + gameObject().name() + "' has no Text");
    return text;
}

void CTensAndOnesMode::EnterKey(const eng::GameObject& key) {
    // Keys rest during the hint, since the field then holds the full answer.
    if (m_bShowHint) return;
    if (eng::Text* field = EntryText()) EnterDigitKey(m_Rule.entry, *field, key, Who());
}

void CTensAndOnesMode::WriteCounts() {
    auto write = [this](const char* path, int count) {
        eng::GameObject* object = Part(path);
        if (!object) return;
        if (auto* text = object->GetComponent<eng::Text>())
            text->SetText(CountText(count));
        else
            eng::LogError(Who() + ": '" + object->name() + "' has no Text for its count");
    };
    if (m_Rule.tensOnly) {
        write(kTensCountPath, m_nAnswerNumber);
        return;
    }
    // Splits the stored value, not the number asked: for 114 the stored 14 gives counts 1 and 4,
    // and the hundred is left out.
    write(kTensCountPath, m_nAnswerNumber / 10);
    write(kOnesCountPath, m_nAnswerNumber % 10);
}

void CTensAndOnesMode::LayOutTenBundles(eng::GameObject& picture) {
    const int asked = NumberAsked();
    // With 114 asked, groups 0 to 10 show all ten items and group 11 shows items 0 to 3, as 3 +
    // 110 is below 114. Twelve groups of ten hold at most 120.
    for (int g = 0; g < picture.childCount(); ++g) {
        eng::GameObject& group = *picture.Child(g);
        if (m_Rule.tensOnly) {
            // Whole groups; the items inside stay as the scene made them.
            SetScale(group, g < m_nAnswerNumber ? 1.0f : 0.0f);
            continue;
        }
        // The groups stay; exactly `asked` items show, filling the groups in order.
        for (int i = 0; i < group.childCount(); ++i) SetScale(*group.Child(i), i + 10 * g < asked ? 1.0f : 0.0f);
    }
}

void CTensAndOnesMode::ShowQuestion() {
    if (eng::Text* field = EntryText()) field->SetText("");
    WriteCounts();
    if (eng::GameObject* picture = Part(kPicturePath)) {
        // The items are set while the question is posed, so the hint has only the parent picture
        // to scale.
        LayOutTenBundles(*picture);
        // Hidden until the hint; a grow-in still running from the last hint stops here.
        eng::tween::Kill(*picture);
        SetScale(*picture, 0.0f);
    }
}

void CTensAndOnesMode::ShowHintAnswer() {
    const int asked = NumberAsked();
    if (eng::Text* field = EntryText()) field->SetText(std::to_string(asked));
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(asked);
    // Growing the parent to 1 leaves the items' own scales alone, so those at 0 stay hidden and
    // the visible ones match the number asked.
    if (eng::GameObject* picture = Part(kPicturePath)) eng::tween::Scale(*picture, 1.0f, kPictureInSeconds);
}

} // namespace sansu
