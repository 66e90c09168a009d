/*
 * Supplies the steps that CAnswerMode calls for a level with a typed answer, and leaves the
 * figures and the question sentence to the subclass. CAnswerMode::SetQuestion draws the numbers
 * first and then enters ShowQuestion here, so QuestionText and ShowFigures can rely on them. Both
 * ShowQuestion and ShowHintAnswer take the scene lock at once and give it back from the tween that
 * ends last.
 */
#include "contents/clock_size/typed_difference.h"

#include <string>

#include "contents/clock_size/result_pictures.h"
#include "contents/clock_size/scene_lock.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr float kKeypadInSeconds = 0.2f;
constexpr float kKeypadInDelay = 0.1f;
constexpr float kKeypadOutSeconds = 0.05f;
constexpr float kResultInSeconds = 0.3f;
constexpr float kResultInDelay = 0.1f;
constexpr float kNextInSeconds = 0.2f;
constexpr float kNextInDelay = 0.3f;

constexpr const char* kFigureArea = "#1/#0";
constexpr const char* kAnswerText = "#2/#0/#0";
constexpr const char* kQuestionText = "#2/#1/#0";
constexpr const char* kKeypad = "#2/#2";
constexpr const char* kKeypadLastKey = "#2/#2/#9"; // keys 1 to 10
constexpr const char* kNextButton = "#3";
constexpr const char* kResultImage = "#4";

} // namespace

CTypedDifferenceMode::CTypedDifferenceMode(ModeLevel level, bool resultImage)
    : CAnswerMode(level, 3), m_bResultImage(resultImage) {}

// The base contract is not called: it would demand child 4, which here belongs to the result image
// and is declared just for levels that have one.
void CTypedDifferenceMode::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath(kFigureArea);
    contract.ChildPath(kAnswerText);
    contract.ChildPath(kQuestionText);
    contract.ChildPath(kKeypad);
    // Child indices count from 0, so asking for #9 demands a keypad with at least ten keys.
    contract.ChildPath(kKeypadLastKey);
    contract.ChildPath(kNextButton);
    if (m_bResultImage) contract.ChildPath(kResultImage);
}

eng::GameObject* CTypedDifferenceMode::Figure(std::string_view pathInArea) {
    return Part(std::string(kFigureArea) + "/" + std::string(pathInArea));
}

// Null when the box or its Text is missing. Part logs the first case and this method the second,
// so callers test the pointer without logging again.
eng::Text* CTypedDifferenceMode::EntryText() {
    eng::GameObject* box = Part(kAnswerText);
    if (!box) return nullptr;
    auto* text = box->GetComponent<eng::Text>();
    if (!text) eng::LogError(Who() + ": the answer box of '" + gameObject().name() + "' has no text");
    return text;
}

void CTypedDifferenceMode::BuildTables() {
    BuildFigureTables();
    // Without a result image both pictures stay null, and the other methods test the same flag
    // before they touch them.
    if (!m_bResultImage) return;
    m_sprCircle = LoadPicture(kCirclePicture);
    m_sprCross = LoadPicture(kCrossPicture);
}

void CTypedDifferenceMode::DropTables() {
    m_sprCircle.reset();
    m_sprCross.reset();
    DropFigureTables();
}

bool CTypedDifferenceMode::CheckAnswer() {
    const bool right = CAnswerMode::CheckAnswer();
    // The picture is set on right and wrong checks alike, while ShowQuestion has left the image at
    // scale 0, so it is already in place when the hint scales the image up.
    if (m_bResultImage) ShowPicture(Part(kResultImage), right ? m_sprCircle : m_sprCross, Who());
    return right;
}

void CTypedDifferenceMode::ShowQuestion() {
    HoldSceneLock();
    // A missing question object or Text is logged and the method carries on. Returning early here
    // would leave the lock held, because its release is scheduled further down.
    if (eng::GameObject* question = Part(kQuestionText)) {
        if (auto* text = question->GetComponent<eng::Text>())
            text->SetText(QuestionText());
        else
            eng::LogError(Who() + ": the question of '" + gameObject().name() + "' has no text");
    }
    ShowFigures();
    // The release hangs on the keypad tween, which ends 0.1 + 0.2 = 0.3 s after the question
    // appears.
    ScaleThen(Part(kKeypad), *this, 1.0f, kKeypadInSeconds, kKeypadInDelay, eng::kDefaultEase,
              eng::Guard(this, [] { ReleaseSceneLock(); }));
    if (eng::GameObject* next = Part(kNextButton)) next->transform().SetLocalScale({0, 0, 0});
    if (m_bResultImage)
        if (eng::GameObject* result = Part(kResultImage)) result->transform().SetLocalScale({0, 0, 0});
    if (eng::Text* entry = EntryText()) entry->SetText("");
    m_nSelectNumber = 0;
}

void CTypedDifferenceMode::ShowHintAnswer() {
    HoldSceneLock();
    CAnswerMode::ShowHintAnswer(); // the difference into the answer box
    ScaleThen(Part(kKeypad), *this, 0.0f, kKeypadOutSeconds, 0.0f, eng::kDefaultEase);
    if (m_bResultImage) ScaleThen(Part(kResultImage), *this, 1.0f, kResultInSeconds, kResultInDelay, eng::Ease::OutBack);
    ShowHintFigures();
    // The next button carries the release because it finishes last: 0.3 + 0.2 = 0.5 s, against 0.1
    // + 0.3 = 0.4 s for the result image and 0.05 s for the keypad. If another tween is made
    // longer than this one, move the release to it.
    ScaleThen(Part(kNextButton), *this, 1.0f, kNextInSeconds, kNextInDelay, eng::Ease::OutBack,
              eng::Guard(this, [] { ReleaseSceneLock(); }));
}

} // namespace sansu
