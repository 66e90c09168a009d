#include "contents/addsub10/explanation_4_1.h"

#include <string>

#include "engine/core/guard.h"

namespace sansu {
namespace {

constexpr const char* kBoxesSentence =
    "ブロックが <color=#ff0000>2こ</color> 入って いる はこと <color=#0000ff>１こ</color> はいって いる はこが "
    "あります この はこを あわせると";
constexpr const char* kCounterWordSentence = "ものを かぞえる たんいは いろいろ あります。";

constexpr ExplanationDemonstration kDemonstrations[] = {{"AwaseruButton", "AnimationAwaseru"}};
constexpr ExplanationButtonRules kRules{3, kDemonstrations, true, true};

} // namespace

CMenu4_1ContentsSceneEasyMode::CMenu4_1ContentsSceneEasyMode() : CExplanationMode(3, ExplanationBackground::Rotating) {
    RegisterMethod("AnimationAwaseru", [this] { AnimationAwaseru(); });
}

CMenu4_1ContentsSceneEasyModeButton::CMenu4_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu4_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    for (int child = 0; child <= 5; ++child) contract.ChildPath("#0/#" + std::to_string(child));
    for (int block = 0; block <= 3; ++block) contract.ChildPath("#0/#1/#" + std::to_string(block));
    for (int page : {1, 2})
        for (int child = 0; child <= 6; ++child)
            contract.ChildPath("#" + std::to_string(page) + "/#" + std::to_string(child));
}

// Page 1: the word problem, then its demonstration button.
void CMenu4_1ContentsSceneEasyMode::StartAnimation1() {
    ExplanationTimeline page = PageTimeline(1);
    page.TypeIn("#0", kBoxesSentence, 0, 5);
    page.FadeGroup("#1", 1, 6, 1);
    page.PopIn("#2", 7, 0.4f);
}

// The blocks of both boxes close up into one row, the emptied box goes, the row centres;
// then the two result groups fade in one after the other and the next button pops in,
// 7 s after the press. No sound.
void CMenu4_1ContentsSceneEasyMode::AnimationAwaseru() {
    ExplanationTimeline page = PageTimeline(1);
    page.Shrink("#2", 0, 0.1f);
    page.LocalX("#1/#0", -80, 0, 1);
    page.LocalX("#1/#1", 0, 0.2f, 1);
    page.LocalX("#1/#3", 80, 1.5f, 1);
    page.Shrink("#1/#2", 3, 0.2f);
    page.LocalX("#1", 0, 3.5f, 0.5f).OnComplete(eng::Guard(this, [page]() mutable {
        page.FadeGroup("#3", 1, 1, 0.5f).OnComplete([page]() mutable {
            page.FadeGroup("#4", 1, 0.5f, 0.5f).OnComplete([page]() mutable { page.PopIn("#5", 0.5f, 0.3f); });
        });
    }));
}

void CMenu4_1ContentsSceneEasyMode::StartAnimation2() { CounterWordPage(2); }
void CMenu4_1ContentsSceneEasyMode::StartAnimation3() { CounterWordPage(3); }

// The heading fades in, the sentence is typed, four examples pop in a second apart, then
// the page's button: "NextButton2" at 10 s on page 2, "NextButton3" at 10.5 s on page 3,
// whose start is the content's last element and clears it on a first view.
void CMenu4_1ContentsSceneEasyMode::CounterWordPage(int pageNumber) {
    ExplanationTimeline page = PageTimeline(pageNumber);
    page.FadeText("#0", 1, 0, 1);
    page.TypeIn("#1", kCounterWordSentence, 1, 4);
    page.PopIn("#2", 6, 0.5f);
    page.PopIn("#3", 7, 0.5f);
    page.PopIn("#4", 8, 0.5f);
    page.PopIn("#5", 9, 0.5f);
    if (pageNumber == 2) {
        page.PopIn("#6", 10, 0.3f);
    } else {
        page.PopIn("#6", 10.5f, 0.3f).OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
    }
}

} // namespace sansu
