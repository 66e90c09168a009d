#include "contents/calc/explanation_11_1.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "contents/calc/carry_borrow_timeline.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/tween/tween.h"

namespace sansu {
namespace {

constexpr const char* kTitle1 = "くりあがり たしざん1";
constexpr const char* kTitle2 = "くりあがり たしざん2";
constexpr const char* kResult1 =
    "<color=#0067C0FF>10</color> たす <color=#C21804FF>3</color> になり\r\n<color=#FF0000>13</color> になります";
constexpr const char* kResult2 =
    "<color=#0067C0FF>2</color> たす <color=#C21804FF>10</color> になり\r\n<color=#FF0000>12</color> になります";

constexpr ExplanationDemonstration kDemonstrations[] = {{"AwaseruButton1", "AwaseruButtonClicked"},
                                                        {"AwaseruButton2", "AwaseruButton2Clicked"}};
constexpr ExplanationButtonRules kRules{2, kDemonstrations, false, true};

constexpr float kPage2FadeSeconds = 0.5f;
constexpr float kButtonShrinkSeconds = 0.2f;
constexpr float kBlockMoveDelaySeconds = 1;
constexpr float kBlockMoveSeconds = 1;
constexpr float kCloseUpSeconds = 0.5f;
// How far the blocks left behind close up (world x).
constexpr float kPage1CloseUp = -20;
constexpr float kPage2CloseUp = 30;

// The moved block's curve, through local points of its row.
const std::vector<eng::Vec3> kPage1Path{{35.9f, -44.6f, 0}, {-20.39999f, -2.100002f, 0}};
const std::vector<eng::Vec3> kPage2Path{{-34, -45, 0}, {33.90002f, -2.1f, 0}};

// When a page's steps start: page 2 types its heading 0.5 s in (while the page fades in)
// and shows everything after the heading 1 s later than page 1.
struct PageTimes {
    float heading;
    float blocks;
};
constexpr PageTimes kPage1Times{0, 0};
constexpr PageTimes kPage2Times{0.5f, 1};

// A page's timeline: its heading, its blocks, the two number texts and the demonstration
// button.
void PlayBlocksPage(ExplanationTimeline& page, const char* title, int first, int second, PageTimes times) {
    PlayHeading(page, title, times.heading);
    const float after = times.blocks;
    page.PopIn("#1", after + 4, 0.5f);
    GrowBlocksOneByOne(page, "#1/#0", after + 5);
    FadeInNumber(page, "#1/#2", first, after + 6);
    GrowBlocksOneByOne(page, "#1/#1", after + 8);
    FadeInNumber(page, "#1/#3", second, after + 9);
    page.PopIn("#3", after + 10, 0.5f);
}

// Moves the block along its curve 1 s from now, over 1 s; `arrived` runs at its end.
void MoveBlockAlongPath(ExplanationTimeline& page, const std::string& path, const std::vector<eng::Vec3>& points,
                        std::function<void()> arrived) {
    eng::GameObject* block = page.Object(path);
    if (!block) {
        // Nothing to move (logged): the demonstration goes on when the move would have ended.
        page.Call(kBlockMoveDelaySeconds + kBlockMoveSeconds, std::move(arrived));
        return;
    }
    eng::tween::LocalPath(*block, points, kBlockMoveSeconds)
        .SetDelay(kBlockMoveDelaySeconds)
        .OnComplete(std::move(arrived));
}

} // namespace

CMenu11_1ContentsSceneEasyMode::CMenu11_1ContentsSceneEasyMode()
    : CExplanationMode(2, ExplanationBackground::Sliding) {
    RegisterMethod("AwaseruButtonClicked", [this] { AwaseruButtonClicked(); });
    RegisterMethod("AwaseruButton2Clicked", [this] { AwaseruButton2Clicked(); });
}

CMenu11_1ContentsSceneEasyModeButton::CMenu11_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu11_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    constexpr const char* kPageParts[] = {"/#0/#0", "/#0/#1", "/#0/#2", "/#1/#0", "/#1/#1",
                                          "/#1/#2", "/#1/#3", "/#2/#0", "/#3",    "/#4"};
    for (const char* page : {"#0", "#1"})
        for (const char* part : kPageParts) contract.ChildPath(std::string(page) + part);
    // The blocks the demonstrations move: page 1's second row (4 blocks), page 2's first row (3).
    contract.ChildPath("#0/#1/#1/#3");
    contract.ChildPath("#1/#1/#0/#2");
}

void CMenu11_1ContentsSceneEasyMode::StartAnimation1() {
    if (eng::GameObject* page = Page(1)) page->transform().SetLocalScale(eng::Vec3::One());
    ExplanationTimeline page = PageTimeline(1);
    PlayBlocksPage(page, kTitle1, 9, 4, kPage1Times);
}

void CMenu11_1ContentsSceneEasyMode::StartAnimation2() {
    if (eng::GameObject* first = Page(1)) first->transform().SetLocalScale({0, 0, 0});
    if (eng::GameObject* second = Page(2)) second->transform().SetLocalScale(eng::Vec3::One());
    ExplanationTimeline page = PageTimeline(2);
    page.FadeGroup("", 1, 0, kPage2FadeSeconds);
    PlayBlocksPage(page, kTitle2, 3, 9, kPage2Times);
}

// 9 + 4: the first block of the 4 curves over to the 9.
void CMenu11_1ContentsSceneEasyMode::AwaseruButtonClicked() {
    ExplanationTimeline page = PageTimeline(1);
    page.Shrink("#3", 0, kButtonShrinkSeconds, eng::Ease::InBack);
    MoveBlockAlongPath(page, "#1/#1/#0", kPage1Path, eng::Guard(this, [this] { AfterFirstBlockMoved(); }));
}

// The 9 has become 10 and the 4 is 3: the rest of the second row closes up, the numbers
// change, and the result is written.
void CMenu11_1ContentsSceneEasyMode::AfterFirstBlockMoved() {
    ExplanationTimeline page = PageTimeline(1);
    RelabelNumber(page, "#1/#2", 10, 0.5f);
    if (eng::GameObject* row = page.Object("#1/#1"))
        for (int k = 1; k < row->childCount(); ++k)
            ShiftWorldX(page, "#1/#1/#" + std::to_string(k), kPage1CloseUp, 1 + 0.05f * k, kCloseUpSeconds);
    RelabelNumber(page, "#1/#3", 3, 2);
    ShowResult(page, kResult1, 3);
}

// 3 + 9: the last block of the 3 curves over to the 9.
void CMenu11_1ContentsSceneEasyMode::AwaseruButton2Clicked() {
    ExplanationTimeline page = PageTimeline(2);
    page.Shrink("#3", 0, kButtonShrinkSeconds, eng::Ease::InBack);
    MoveBlockAlongPath(page, "#1/#0/#2", kPage2Path, eng::Guard(this, [this] { AfterSecondBlockMoved(); }));
}

// The 3 has become 2 and the 9 is 10; the leave button's pop-in is the explanation's last
// element and clears the content on a first view.
void CMenu11_1ContentsSceneEasyMode::AfterSecondBlockMoved() {
    ExplanationTimeline page = PageTimeline(2);
    ShiftWorldX(page, "#1/#0/#1", kPage2CloseUp, 0.55f, kCloseUpSeconds);
    ShiftWorldX(page, "#1/#0/#0", kPage2CloseUp, 0.6f, kCloseUpSeconds);
    RelabelNumber(page, "#1/#2", 2, 1);
    RelabelNumber(page, "#1/#3", 10, 2);
    ShowResult(page, kResult2, 3, eng::Guard(this, [this] { FirstViewClear(); }));
}

} // namespace sansu
