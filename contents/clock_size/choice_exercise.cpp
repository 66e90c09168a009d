/*
 * Runs a multiple-choice question that is settled by one tap. HandleNamedButton turns the tapped
 * button's name into an index, and Choose stores it, lets CheckAnswer set the mark and then opens
 * the hint whether the answer was right or wrong. ShowQuestion and ShowHintAnswer each take the
 * scene lock and give it back from the callback of their last animation, so a changed delay can
 * also change when the lock ends.
 */
#include "contents/clock_size/choice_exercise.h"

#include <string>

#include "contents/clock_size/result_pictures.h"
#include "contents/clock_size/scene_lock.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "frame/event_script.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr float kButtonInSeconds = 0.2f;
constexpr float kSecondButtonDelay = 0.1f; // two buttons: "i" follows "a"
constexpr float kButtonOutSeconds = 0.05f;
constexpr float kResultInSeconds = 0.3f;
constexpr float kResultInDelay = 0.1f;
constexpr float kNextInSeconds = 0.2f;
constexpr float kNextInDelay = 0.3f;

constexpr const char* kFigureArea = "#1/#0";
constexpr const char* kChoiceButtons = "#2";
constexpr const char* kNextButton = "#3";
constexpr const char* kResultImage = "#4";

} // namespace

// The count is clamped to 1 to 4 (0 becomes 1, 7 becomes 4), which bounds every loop over the
// buttons and every index into kChoiceNames.
CChoiceExercise::CChoiceExercise(ModeLevel level, int choices)
    : CAnswerMode(level), m_nChoices(choices < 1 ? 1 : choices > 4 ? 4 : choices) {}

void CChoiceExercise::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("EventScript");
    contract.Object("FreeDraw");
    contract.ChildPath(kFigureArea);
    for (int i = 0; i < m_nChoices; ++i) contract.ChildPath(std::string(kChoiceButtons) + "/#" + std::to_string(i));
    contract.ChildPath(kNextButton);
    contract.ChildPath(kResultImage);
}

eng::GameObject* CChoiceExercise::Figure(std::string_view pathInArea) {
    return Part(std::string(kFigureArea) + "/" + std::string(pathInArea));
}

eng::GameObject* CChoiceExercise::ChoiceButton(int index) {
    return Part(std::string(kChoiceButtons) + "/#" + std::to_string(index));
}

// --- the run ---------------------------------------------------------------------------

void CChoiceExercise::BuildTables() {
    BuildFigureTables();
    m_sprCircle = LoadPicture(kCirclePicture);
    m_sprCross = LoadPicture(kCrossPicture);
}

void CChoiceExercise::DropTables() {
    m_sprCircle.reset();
    m_sprCross.reset();
    DropFigureTables();
}

// --- a question ----------------------------------------------------------------------------

void CChoiceExercise::ShowQuestion() {
    HoldSceneLock();
    ShowFigures();
    const bool staggered = m_nChoices == 2;
    for (int i = 0; i < m_nChoices; ++i) {
        // Only the last button releases the lock. With two buttons "a" is full size after 0.2 s
        // and "i" after 0.1 + 0.2 = 0.3 s; otherwise all finish together at 0.2 s.
        const bool last = i == m_nChoices - 1;
        const float delay = staggered ? kSecondButtonDelay * static_cast<float>(i) : 0.0f;
        ScaleThen(ChoiceButton(i), *this, 1.0f, kButtonInSeconds, delay, eng::kDefaultEase,
                  last ? eng::Guard(this, [] { ReleaseSceneLock(); }) : std::function<void()>{});
    }
    // The next button and the mark start at zero scale because ShowHintAnswer grows them to 1.
    if (eng::GameObject* next = Part(kNextButton)) next->transform().SetLocalScale({0, 0, 0});
    if (eng::GameObject* result = Part(kResultImage)) result->transform().SetLocalScale({0, 0, 0});
    m_nSelectNumber = 0;
}

bool CChoiceExercise::HandleNamedButton(eng::GameObject& button) {
    // Names beyond this exercise's own choices are not matched; false tells the caller that the
    // button was not handled.
    for (int i = 0; i < m_nChoices; ++i) {
        if (button.name() != kChoiceNames[i]) continue;
        Choose(i);
        return true;
    }
    return false;
}

bool CChoiceExercise::CheckAnswer() {
    // Both sides are zero-based button indexes, so CrateQuestion of a derived class must store the
    // index of the right button, 0 for "a" and 1 for "i", not a quantity.
    const bool right = m_nSelectNumber == m_nAnswerNumber;
    ShowPicture(Part(kResultImage), right ? m_sprCircle : m_sprCross, Who());
    return right;
}

void CChoiceExercise::Choose(int index) {
    // Must be set before CheckAnswer, which compares it, and before the hint, which places the
    // mark by it.
    m_nSelectNumber = index;
    CSoundManeger* sound = CSoundManeger::Instance();
    if (CheckAnswer()) {
        if (sound) sound->PlayOk();
        // A right answer unlocks the check only if the hint flag was not already set, so this is
        // tested before ShowHint.
        if (!m_bShowHint) {
            if (CEventScript* frame = CEventScript::Find()) frame->UnlockCheck(std::string(DialogText()));
        }
    } else if (sound) {
        sound->PlayWrong1();
    }
    ShowHint();
}

void CChoiceExercise::ShowHintAnswer() {
    HoldSceneLock();
    for (int i = 0; i < m_nChoices; ++i)
        ScaleThen(ChoiceButton(i), *this, 0.0f, kButtonOutSeconds, 0.0f, eng::kDefaultEase);
    // The mark takes the place of the chosen button, under the figure it answers, so it
    // covers none of the figures.
    eng::GameObject* result = Part(kResultImage);
    // The button is shrinking but not moving, so its position still holds.
    if (eng::GameObject* chosen = ChoiceButton(m_nSelectNumber); result && chosen)
        result->transform().SetPosition(chosen->transform().position());
    ScaleThen(result, *this, 1.0f, kResultInSeconds, kResultInDelay, eng::Ease::OutBack);
    ShowResultFigures();
    // This is the last animation to end, at 0.3 + 0.2 = 0.5 s against 0.4 s for the mark, so the
    // lock is released here.
    ScaleThen(Part(kNextButton), *this, 1.0f, kNextInSeconds, kNextInDelay, eng::Ease::OutBack,
              eng::Guard(this, [] { ReleaseSceneLock(); }));
}

} // namespace sansu
