/*
 * Runs one level from the start call to the handover to the tracing star. StartMode checks and
 * stores the level number, updates the stars and the background and calls SetQuestion, which hides
 * the texts through CrateQuestion, fills them and pops them in, shows the pictures and finally
 * calls LoadData on the star. The star reads back through PracticeDigit, TemplateHolder and
 * DialogText, so the level number must be set before that call. Parts are found by child index,
 * and a missing one is logged and skipped.
 */
#include "contents/numbers/menu1_2_tracing_mode.h"

#include <string>

#include "contents/common/explanation_background.h"
#include "contents/common/mode_level.h"
#include "contents/numbers/menu1_2_touch_star.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "frame/exercise_mode.h"
#include "shell/line_list.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"
#include "shell/unlock_state_manager.h"

namespace sansu {
namespace {

constexpr const char* kDigitText = "#0/#0/#0";
constexpr const char* kReadingText = "#0/#0/#1";
constexpr const char* kPictureRow = "#0/#1";
constexpr const char* kHolder = "#1";
constexpr const char* kStarObject = "TouchStar";

constexpr float kPopSeconds = 0.3f;
constexpr float kDigitDelaySeconds = 0.1f;
constexpr float kPictureSeconds = 0.2f;
constexpr float kPictureStepSeconds = 0.1f;

// An index of 3 gives "#0/#1/#3", the fourth child of the picture row.
std::string PicturePath(int index) { return std::string(kPictureRow) + "/#" + std::to_string(index); }

void HideAtOnce(eng::GameObject& object) {
    eng::tween::Kill(object); // a pop-in of an earlier start must not finish (or speak) now
    object.transform().SetLocalScale({0, 0, 0});
}

} // namespace

CMenu1_2ContentsSceneEasyMode::CMenu1_2ContentsSceneEasyMode()
    : m_strSuujiYomiList{"いち", "に", "さん", "よん/し", "ご", "ろく", "なな/しち", "はち", "きゅう/く", "れい/ぜろ"} {}

void CMenu1_2ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    contract.ChildPath(kDigitText);
    contract.ChildPath(kReadingText);
    for (int i = 0; i < kPictureCount; ++i) contract.ChildPath(PicturePath(i));
    contract.ChildPath(kHolder);
    contract.Object(kStarObject);
    contract.Object("BGObject1");
    contract.Object("BGObject2");
    contract.Object("FreeDraw");
}

std::string CMenu1_2ContentsSceneEasyMode::DialogText() const {
    return std::string(StarRuleTextOfMode(TypeName(), ModeObjectName(ModeLevel::Easy), m_nPracticeNumber));
}

eng::GameObject* CMenu1_2ContentsSceneEasyMode::Part(const char* path) {
    eng::GameObject* part = gameObject().ResolvePath(path);
    if (!part) eng::LogError(TypeName() + ": '" + gameObject().name() + "' has no child " + path);
    return part;
}

eng::GameObject* CMenu1_2ContentsSceneEasyMode::TemplateHolder() { return Part(kHolder); }

// --- the level -------------------------------------------------------------------------

void CMenu1_2ContentsSceneEasyMode::StartMode(int nNumber) {
    // Rejected before anything is stored, so a bad number leaves the running level as it is. The
    // range also keeps the index n - 1 in SetQuestion inside the array of readings.
    if (nNumber < 1 || nNumber > kDigitCount) {
        eng::LogError(TypeName() + ": there is no level " + std::to_string(nNumber) + "; nothing starts");
        return;
    }
    m_nPracticeNumber = nNumber;
    if (auto* store = CUnlockStateManager::Instance()) {
        // Stored before the star count is read from the same store, which is asked for it without
        // naming a level.
        store->SetLevelNumber(nNumber);
        if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(store->GetMaxStarUnlockCount());
    }
    // Each start adds its own swing; the earlier ones are not stopped (the newest leads).
    StartExplanationBackground(ExplanationBackground::Rotating, TypeName());
    SetQuestion();
}

void CMenu1_2ContentsSceneEasyMode::SetQuestion() {
    if (auto* pad = CLineList::Instance()) pad->LineInitilize();
    // Has to come before the tweens below: they grow from the zero scale set here, and its Kill
    // would stop them if it ran later.
    CrateQuestion();

    const int digit = PracticeDigit();
    eng::GameObject* digitObject = Part(kDigitText);
    eng::GameObject* readingObject = Part(kReadingText);
    if (auto* text = digitObject ? digitObject->GetComponent<eng::Text>() : nullptr) text->SetText(std::to_string(digit));
    // The digit comes from the remainder, the reading from the level number: level 10 shows digit
    // 0 with entry 9, the reading of zero.
    if (auto* text = readingObject ? readingObject->GetComponent<eng::Text>() : nullptr)
        text->SetText(m_strSuujiYomiList[m_nPracticeNumber - 1]);

    if (readingObject)
        eng::tween::Scale(*readingObject, eng::Vec3::One(), kPopSeconds).SetEase(eng::Ease::OutBack);
    // The digit is spoken when its pop-in ends, 0.1 + 0.3 = 0.4 s after the start.
    if (digitObject)
        eng::tween::Scale(*digitObject, eng::Vec3::One(), kPopSeconds)
            .SetDelay(kDigitDelaySeconds)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(eng::Guard(this, [digit] {
                if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(digit);
            }));
    ShowPictures();

    // Comes last, and a missing star costs only the tracing, because the texts and pictures are
    // already set up.
    eng::GameObject* star = eng::Find(kStarObject);
    auto* tracer = star ? star->GetComponent<CMenu1_2ContentsSceneEasyModeButton>() : nullptr;
    if (tracer)
        tracer->LoadData();
    else
        eng::LogError(TypeName() + ": no tracing star '" + std::string(kStarObject) + "'; the digit cannot be traced");
}

void CMenu1_2ContentsSceneEasyMode::CrateQuestion() {
    if (eng::GameObject* digit = Part(kDigitText)) HideAtOnce(*digit);
    if (eng::GameObject* reading = Part(kReadingText)) HideAtOnce(*reading);
}

void CMenu1_2ContentsSceneEasyMode::ShowPictures() {
    const int digit = PracticeDigit();
    for (int i = 0; i < kPictureCount; ++i) {
        eng::GameObject* picture = Part(PicturePath(i).c_str());
        if (!picture) continue;
        // Pictures beyond the digit are hidden as well, which clears a longer row left by a
        // previous level.
        HideAtOnce(*picture);
        // Digit 3 shows pictures 0 to 2 with delays of 0, 0.1 and 0.2 s; digit 0 shows none.
        if (i < digit)
            eng::tween::Scale(*picture, eng::Vec3::One(), kPictureSeconds)
                .SetDelay(kPictureStepSeconds * static_cast<float>(i))
                .SetEase(eng::Ease::OutBack);
    }
}

} // namespace sansu
