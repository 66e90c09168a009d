/*
 * Plays a three-page explanation by queuing delayed pop-ins on one timeline per page and tying the
 * spoken numbers to the start of those tweens. Page 1 is driven by a table, while pages 2 and 3
 * share NumberPage and differ in page and first number. Elements are addressed by child index, so
 * the order of children in the scene, the table rows and the paths declared in DeclareContract
 * must agree. The button class just hands its rules to the shared button base.
 */
#include "contents/numbers/menu1_1_explanation.h"

#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr ExplanationButtonRules kRules{3, {}, true, true};

constexpr const char* kTopStar = "EasyModeTopStar";
constexpr eng::Vec3 kTopStarTarget{0, 520, 0};
constexpr float kTopStarSeconds = 0.2f;

constexpr int kNumbersPerPage = 5;
constexpr float kNumberPopSeconds = 0.5f;

// One step of page 1: a pop-in, and the number spoken at its start (-1: none).
struct PopStep {
    float after;
    float over;
    int spoken;
};
// The row index is also the child index under page 1, so inserting a row shifts every later
// element. Child 6, for example, pops in after 8 s and speaks 0.
constexpr PopStep kPage1[] = {{0, 0.5f, -1}, {1, 0.5f, 1},  {2, 0.5f, 2},  {3, 0.5f, 3}, {4, 0.3f, -1},
                              {6, 0.3f, -1}, {8, 0.3f, 0}, {9, 0.3f, -1}, {10, 0.3f, -1}};

std::string ChildPath(int child) { return "#" + std::to_string(child); }

// Speaking waits for the tween's start because the pop-ins are queued at once with delays; a
// direct call would speak the numbers together.
void SpeakAtStart(eng::TweenHandle tween, int number) {
    tween.OnStart([number] {
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(number);
    });
}

} // namespace

CMenu1_1ContentsSceneEasyMode::CMenu1_1ContentsSceneEasyMode() : CExplanationMode(3, ExplanationBackground::Rotating) {}

CMenu1_1ContentsSceneEasyModeButton::CMenu1_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu1_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    for (int child = 0; child < static_cast<int>(std::size(kPage1)); ++child) contract.ChildPath("#0/" + ChildPath(child));
    // These are child indices, one below the page numbers: 1 is page 2. The inner loop includes
    // index 5, the page's button.
    for (int page : {1, 2})
        for (int child = 0; child <= kNumbersPerPage; ++child)
            contract.ChildPath(ChildPath(page) + "/" + ChildPath(child));
    contract.Object(kTopStar);
}

// Page 1: the nine elements pop in; one, two, three and zero are spoken as theirs come.
void CMenu1_1ContentsSceneEasyMode::StartAnimation1() {
    ExplanationTimeline page = PageTimeline(1);
    for (int child = 0; child < static_cast<int>(std::size(kPage1)); ++child) {
        const PopStep& step = kPage1[child];
        eng::TweenHandle pop = page.PopIn(ChildPath(child), step.after, step.over);
        if (step.spoken >= 0) SpeakAtStart(pop, step.spoken);
    }
}

void CMenu1_1ContentsSceneEasyMode::StartAnimation2() { NumberPage(2, 0); }
void CMenu1_1ContentsSceneEasyMode::StartAnimation3() { NumberPage(3, kNumbersPerPage); }

// With page 3 and first number 5, child 0 speaks 5 at 0 s and child 4 speaks 9 at 4 s.
void CMenu1_1ContentsSceneEasyMode::NumberPage(int pageNumber, int firstNumber) {
    ExplanationTimeline page = PageTimeline(pageNumber);
    for (int i = 0; i < kNumbersPerPage; ++i)
        SpeakAtStart(page.PopIn(ChildPath(i), static_cast<float>(i), kNumberPopSeconds), firstNumber + i);
    // The button is child 5 and starts at 5 s, one second after the last number.
    eng::TweenHandle button = page.PopIn(ChildPath(kNumbersPerPage), kNumbersPerPage, kNumberPopSeconds);
    // Page 3's button is the last thing the explanation shows.
    if (pageNumber == 3) button.OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
}

void CMenu1_1ContentsSceneEasyMode::BeforePageTurn(int page) {
    if (page != 1) return;
    if (eng::GameObject* star = eng::Find(kTopStar))
        eng::tween::Move(*star, kTopStarTarget, kTopStarSeconds);
    else
        eng::LogError(Who() + ": no object '" + std::string(kTopStar) + "' to move");
}

} // namespace sansu
