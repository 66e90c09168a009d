#include "contents/addsub10/explanation_6_1.h"

#include <string>

#include "engine/core/guard.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

constexpr const char* kApplesSentence =
    "りんごが <color=#ff0000>3こ</color> あります。 そのなか の <color=#aa00aa>1こ</color>を たべました。 "
    "りんごの のこりは いくつ？";
constexpr const char* kCowsSentence =
    "うしが <color=#ff3300>5とう</color> います。 そのなか の <color=#0000ff>2とう</color>が にげました。 "
    "うしの のこりは いくつ？";

constexpr ExplanationDemonstration kDemonstrations[] = {{"AwaseruButton1", "AnimationAwaseru1"},
                                                        {"AwaseruButton2", "AnimationAwaseru2"}};
constexpr ExplanationButtonRules kRules{2, kDemonstrations, true, true};

constexpr eng::Vec3 kRunOff{500, 0, 0};

void PlayBoing() {
    if (auto* sound = CSoundManeger::Instance()) sound->PlayBoing();
}

} // namespace

CMenu6_1ContentsSceneEasyMode::CMenu6_1ContentsSceneEasyMode() : CExplanationMode(2, ExplanationBackground::Sliding) {
    RegisterMethod("AnimationAwaseru1", [this] { AnimationAwaseru1(); });
    RegisterMethod("AnimationAwaseru2", [this] { AnimationAwaseru2(); });
}

CMenu6_1ContentsSceneEasyModeButton::CMenu6_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu6_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    for (int page : {0, 1})
        for (int child = 0; child <= 5; ++child)
            contract.ChildPath("#" + std::to_string(page) + "/#" + std::to_string(child));
    for (int apple = 0; apple <= 2; ++apple) contract.ChildPath("#0/#1/#" + std::to_string(apple));
    for (int cow = 0; cow <= 4; ++cow) contract.ChildPath("#1/#1/#" + std::to_string(cow));
}

void CMenu6_1ContentsSceneEasyMode::StartAnimation1() { WordProblemPage(1, kApplesSentence); }
void CMenu6_1ContentsSceneEasyMode::StartAnimation2() { WordProblemPage(2, kCowsSentence); }

// The sentence is typed, the things fade in, then the page's demonstration button.
void CMenu6_1ContentsSceneEasyMode::WordProblemPage(int pageNumber, const char* sentence) {
    ExplanationTimeline page = PageTimeline(pageNumber);
    page.TypeIn("#0", sentence, 0, 5);
    page.FadeGroup("#1", 1, 6, 1);
    page.PopIn("#2", 7, 0.4f);
}

// One apple is eaten and the two left close up; the result groups fade in and the next
// button pops in 4 s after the press.
void CMenu6_1ContentsSceneEasyMode::AnimationAwaseru1() {
    ExplanationTimeline page = PageTimeline(1);
    page.Shrink("#2", 0, 0.2f);
    PlayBoing();
    page.Shrink("#1/#2", 0, 0.5f);
    page.LocalX("#1/#1", 60, 1, 0.5f);
    page.LocalX("#1/#0", -60, 1.2f, 0.5f);
    page.FadeGroup("#3", 1, 2.5f, 0.5f);
    page.FadeGroup("#4", 1, 3.5f, 0.5f);
    page.PopIn("#5", 4, 0.3f);
}

// Two cows run off to the right and vanish, the three left close up; the result groups
// fade in and the leave button pops in 4 s after the press: the content's last element,
// which clears it on a first view.
void CMenu6_1ContentsSceneEasyMode::AnimationAwaseru2() {
    ExplanationTimeline page = PageTimeline(2);
    page.Shrink("#2", 0, 0.2f);
    PlayBoing();
    for (auto [cow, after] : {std::pair{"#1/#4", 0.0f}, std::pair{"#1/#3", 0.2f}}) {
        const std::string path = cow;
        page.MoveBy(path, kRunOff, after, 0.5f).OnComplete([page, path]() mutable { page.Shrink(path, 0, 0.2f); });
    }
    page.LocalX("#1/#2", 110, 1, 0.5f);
    page.LocalX("#1/#1", 0, 1.2f, 0.5f);
    page.LocalX("#1/#0", -110, 1.4f, 0.5f);
    page.FadeGroup("#3", 1, 2.5f, 0.5f);
    page.FadeGroup("#4", 1, 3.5f, 0.5f);
    page.PopIn("#5", 4, 0.3f).OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
}

} // namespace sansu
