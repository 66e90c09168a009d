/*
 * Plays one shared timeline on three pages that are built alike. Each StartAnimation hands its
 * page number to OrderPage, which schedules tweens at fixed seconds on paths relative to that
 * page. DeclareContract lists the same children under a page prefix, so a change to the layout has
 * to be made in both places.
 */
#include "contents/numbers/menu2_1_explanation.h"

#include <string>

#include "engine/core/guard.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr ExplanationButtonRules kRules{3, {}, true, true};

std::string ItemPath(int item) { return "#2/#" + std::to_string(item); }
std::string LabelPath(int item, int label) { return ItemPath(item) + "/#" + std::to_string(label); }

} // namespace

CMenu2_1ContentsSceneEasyMode::CMenu2_1ContentsSceneEasyMode() : CExplanationMode(3, ExplanationBackground::Rotating) {}

CMenu2_1ContentsSceneEasyModeButton::CMenu2_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu2_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    // Pages count from 0 here but from 1 in OrderPage. Page 0, item 2, label 1 gives
    // "#0/#2/#2/#1".
    for (int page = 0; page < 3; ++page) {
        const std::string p = "#" + std::to_string(page) + "/";
        for (int child = 0; child <= 5; ++child) contract.ChildPath(p + "#" + std::to_string(child));
        for (int item = 0; item < kItemCount; ++item)
            for (int label = 0; label < 2; ++label) contract.ChildPath(p + LabelPath(item, label));
    }
}

void CMenu2_1ContentsSceneEasyMode::StartAnimation1() { OrderPage(1); }
void CMenu2_1ContentsSceneEasyMode::StartAnimation2() { OrderPage(2); }
void CMenu2_1ContentsSceneEasyMode::StartAnimation3() { OrderPage(3); }

// The heading fades in, then the line, the four things one after another, the first side
// with its labels from item 0 on, the other side with its labels from item 3 back, and
// at 13.5 s the page's button.
void CMenu2_1ContentsSceneEasyMode::OrderPage(int pageNumber) {
    ExplanationTimeline page = PageTimeline(pageNumber);
    page.FadeGroup("#0", 1, 0, 1);
    page.FadeImage("#1", 1, 1, 0.5f);
    // Starts are 0.2 s apart and each pop lasts 0.3 s, so neighbours overlap; item 3 starts at 2.6
    // s.
    for (int item = 0; item < kItemCount; ++item) page.PopIn(ItemPath(item), 2 + 0.2f * item, 0.3f);
    page.PopIn("#3", 4, 0.5f);
    for (int item = 0; item < kItemCount; ++item) page.PopIn(LabelPath(item, 0), 5.0f + item, 0.5f);
    page.PopIn("#4", 9, 0.5f);
    // Step 0 is item 3 at 10 s and step 3 is item 0 at 13 s, whose pop ends just as the button's
    // begins.
    for (int step = 0; step < kItemCount; ++step) page.PopIn(LabelPath(kItemCount - 1 - step, 1), 10.0f + step, 0.5f);
    eng::TweenHandle button = page.PopIn("#5", 13.5f, 0.3f);
    // The timeline is shared, so without this test the content would already clear on page 1.
    if (pageNumber == 3) button.OnStart(eng::Guard(this, [this] { FirstViewClear(); }));
}

} // namespace sansu
