#include "contents/numbers/menu8_1_explanation.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/tween/tween.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr ExplanationButtonRules kRules{1, {}, false, false};

constexpr const char* kTenSentence = "1 が <color=#FF9900FF>10</color> こ あつまる と";
constexpr const char* kFifteenSentence = "1が <color=#0000ff>10</color> こと 1が <color=#0000ff>５</color>こ あつまる と";

constexpr float kCounterStepSeconds = 0.08f;
constexpr float kCounterSeconds = 0.1f;

std::string CounterPath(const char* row, int i) { return std::string(row) + "/#" + std::to_string(i); }

void SpeakAtStart(eng::TweenHandle tween, int number) {
    tween.OnStart([number] {
        if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(number);
    });
}

// A row of counters growing in one after another from `after`; the last one speaks.
void GrowCounters(ExplanationTimeline& page, const char* row, int count, float after, int spokenAtLast) {
    for (int i = 0; i < count; ++i) {
        eng::TweenHandle grow = page.Grow(CounterPath(row, i), after + kCounterStepSeconds * i, kCounterSeconds);
        if (i == count - 1 && spokenAtLast >= 0) SpeakAtStart(grow, spokenAtLast);
    }
}

} // namespace

CMenu8_1ContentsSceneEasyMode::CMenu8_1ContentsSceneEasyMode() : CExplanationMode(1, ExplanationBackground::Sliding) {}

CMenu8_1ContentsSceneEasyModeButton::CMenu8_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu8_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    for (const char* path : {"#0/#0", "#0/#1/#0", "#0/#1/#1", "#0/#1/#2", "#0/#2/#0", "#0/#2/#1", "#0/#2/#2", "#0/#3"})
        contract.ChildPath(path);
    for (int i = 0; i < kTenCounters; ++i) {
        contract.ChildPath(CounterPath("#0/#1/#3", i));
        contract.ChildPath(CounterPath("#0/#2/#3", i));
    }
    for (int i = 0; i < kFiveCounters; ++i) contract.ChildPath(CounterPath("#0/#2/#4", i));
}

// Ten: the heading, the first group, its sentence, ten counters and "10" (spoken).
// Fifteen: the second group, its sentence, ten counters (10 spoken with the tenth), five
// more (5 spoken with the fifth) and "15" (spoken). Then the leave button, the last element.
void CMenu8_1ContentsSceneEasyMode::StartAnimation1() {
    ExplanationTimeline page = PageTimeline(1);
    page.FadeText("#0", 1, 0, 1);

    page.PopIn("#1", 1, 0.5f);
    page.TypeIn("#1/#0", kTenSentence, 1.5f, 2);
    GrowCounters(page, "#1/#3", kTenCounters, 4.5f, -1);
    SpeakAtStart(page.FadeText("#1/#1", 1, 6.5f, 0.5f).SetEase(eng::Ease::Linear), 10);
    page.FadeText("#1/#2", 1, 7.5f, 0.5f).SetEase(eng::Ease::Linear);

    page.PopIn("#2", 9, 0.5f);
    page.TypeIn("#2/#0", kFifteenSentence, 10, 2);
    GrowCounters(page, "#2/#3", kTenCounters, 13, 10);
    GrowCounters(page, "#2/#4", kFiveCounters, 15, 5);
    SpeakAtStart(page.FadeText("#2/#1", 1, 17, 0.5f).SetEase(eng::Ease::Linear), 15);
    page.FadeText("#2/#2", 1, 18, 0.5f).SetEase(eng::Ease::Linear);

    page.PopIn("#3", 19, 0.4f).OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
}

} // namespace sansu
