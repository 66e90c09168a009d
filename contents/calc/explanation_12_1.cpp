#include "contents/calc/explanation_12_1.h"

#include <utility>

#include "contents/calc/carry_borrow_timeline.h"
#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace sansu {
namespace {

constexpr const char* kRedBlockPicture = "Object/block_red";
constexpr const char* kTitle1 = "くりさがり ひきざん1";
constexpr const char* kTitle2 = "くりさがり ひきざん2";
constexpr const char* kResult1 =
    "<color=#0067C0FF>13</color> ひく <color=#C21804FF>9</color> は\r\n<color=#FF0000>4</color> になります";
constexpr const char* kResult2 =
    "<color=#0067C0FF>12</color> ひく <color=#C21804FF>3</color> は\r\n<color=#FF0000>9</color> になります";

constexpr ExplanationDemonstration kDemonstrations[] = {{"AwaseruButton1", "AwaseruButtonClicked"},
                                                        {"AwaseruButton2", "AwaseruButton2Clicked"}};
constexpr ExplanationButtonRules kRules{2, kDemonstrations, false, true};

constexpr const char* kRow = "#1/#0";
constexpr const char* kNumber = "#1/#1";
constexpr float kPage2FadeSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kVanishSeconds = 0.3f;
constexpr float kRedPopSeconds = 0.3f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kStagger = 0.05f;
// Page 1: the first block taken from the ten, and where the four that are left go.
constexpr int kFirstTakenBlock = 4;
constexpr eng::Vec3 kLeftOverMove{106, -29, 0};
// Page 2: the blocks taken (the last of each row of four), and the columns that close up.
constexpr int kTakenBlocks[] = {3, 7, 11};
constexpr int kClosingColumns[3][3] = {{2, 6, 10}, {1, 5, 9}, {0, 4, 8}};
constexpr float kCloseUp = 40;

std::string Block(int i) { return std::string(kRow) + "/#" + std::to_string(i); }

// A page's timeline: heading, blocks, the number text and the demonstration button.
void PlayBlocksPage(ExplanationTimeline& page, const char* title, int spoken) {
    PlayHeading(page, title, 0);
    page.PopIn("#1", 4, 0.5f);
    GrowBlocksOneByOne(page, kRow, 5);
    FadeInNumber(page, kNumber, spoken, 6.5f);
    page.PopIn("#3", 8, 0.5f);
}

} // namespace

CMenu12_1ContentsSceneEasyMode::CMenu12_1ContentsSceneEasyMode()
    : CExplanationMode(2, ExplanationBackground::Sliding) {
    RegisterMethod("AwaseruButtonClicked", [this] { AwaseruButtonClicked(); });
    RegisterMethod("AwaseruButton2Clicked", [this] { AwaseruButton2Clicked(); });
}

CMenu12_1ContentsSceneEasyModeButton::CMenu12_1ContentsSceneEasyModeButton() : CExplanationButton(kRules) {}

void CMenu12_1ContentsSceneEasyMode::DeclareContract(eng::SceneContract& contract) const {
    CExplanationMode::DeclareContract(contract);
    for (const char* page : {"#0", "#1"}) {
        const std::string p = page;
        for (const char* path : {"/#0/#0", "/#0/#1", "/#0/#2", "/#1/#0", "/#1/#1", "/#2/#0", "/#3", "/#4"})
            contract.ChildPath(p + path);
    }
    // Page 1's row holds at least the four blocks that stay; page 2's the twelve it moves.
    contract.ChildPath("#0/#1/#0/#3");
    contract.ChildPath("#1/#1/#0/#11");
}

void CMenu12_1ContentsSceneEasyMode::SetUpFamily() {
    m_sprRedBlock = runtime().resources().LoadSprite(kRedBlockPicture);
}

void CMenu12_1ContentsSceneEasyMode::StartAnimation1() {
    if (eng::GameObject* page = Page(1)) page->transform().SetLocalScale(eng::Vec3::One());
    ExplanationTimeline page = PageTimeline(1);
    PlayBlocksPage(page, kTitle1, 13);
}

void CMenu12_1ContentsSceneEasyMode::StartAnimation2() {
    if (eng::GameObject* first = Page(1)) first->transform().SetLocalScale({0, 0, 0});
    if (eng::GameObject* second = Page(2)) second->transform().SetLocalScale(eng::Vec3::One());
    ExplanationTimeline page = PageTimeline(2);
    page.FadeGroup("", 1, 0, kPage2FadeSeconds);
    PlayBlocksPage(page, kTitle2, 12);
}

void CMenu12_1ContentsSceneEasyMode::TurnRed(ExplanationTimeline page, const std::string& path, float after) {
    eng::GameObject* block = page.Object(path);
    if (!block) return;
    if (!m_sprRedBlock) return; // no red picture (logged when loading): the block stays away
    if (auto* image = block->GetComponent<eng::Image>()) {
        image->SetSprite(m_sprRedBlock);
        // The picture shows in its own colours, whatever tint the block had.
        image->SetColor({1, 1, 1, image->color().a});
    }
    page.PopIn(path, after, kRedPopSeconds);
}

// 13 - 9: nine blocks of the ten turn red one after the other and vanish; the four left
// move down to the right together and the number becomes 4.
void CMenu12_1ContentsSceneEasyMode::AwaseruButtonClicked() {
    ExplanationTimeline page = PageTimeline(1);
    page.Shrink("#3", 0, kShrinkSeconds, eng::Ease::InBack);
    eng::GameObject* row = page.Object(kRow);
    const int n = row ? row->childCount() : 0;
    // Every red block comes back 0.05 s times the row's block count after its shrink.
    const float redDelay = kStagger * n;
    for (int i = kFirstTakenBlock; i < n; ++i) {
        const std::string path = Block(i);
        page.Shrink(path, 1 + kStagger * i, kShrinkSeconds, eng::Ease::InBack)
            .OnComplete(eng::Guard(this, [this, page, path, redDelay] { TurnRed(page, path, redDelay); }));
        page.Shrink(path, 4, kVanishSeconds, eng::Ease::InBack);
    }
    // The blocks that stay start moving in the order 3, 1, 2, 0.
    const std::pair<int, float> moves[] = {{3, 5.05f}, {1, 5.1f}, {2, 5.15f}, {0, 5.2f}};
    for (auto [i, after] : moves) {
        const std::string path = Block(i);
        if (eng::GameObject* block = page.Object(path)) {
            const eng::Vec3 at = block->transform().position();
            page.MoveTo(path, {at.x + kLeftOverMove.x, at.y + kLeftOverMove.y, kLeftOverMove.z}, after, kMoveSeconds);
        }
    }
    RelabelNumber(page, kNumber, 4, 6);
    ShowResult(page, kResult1, 6.5f);
}

// 12 - 3: the last block of each row of four turns red and vanishes, the other columns
// close up to the right and the number becomes 9; the leave button's pop-in is the
// explanation's last element and clears the content on a first view.
void CMenu12_1ContentsSceneEasyMode::AwaseruButton2Clicked() {
    ExplanationTimeline page = PageTimeline(2);
    page.Shrink("#3", 0, kShrinkSeconds, eng::Ease::InBack);
    float after = 1;
    for (int i : kTakenBlocks) {
        after += kStagger;
        const std::string path = Block(i);
        page.Shrink(path, after, kShrinkSeconds, eng::Ease::InBack)
            .OnComplete(eng::Guard(this, [this, page, path] { TurnRed(page, path, 0); }));
        page.Shrink(path, 2, kVanishSeconds, eng::Ease::InBack);
    }
    after = 3;
    for (const auto& column : kClosingColumns) {
        after += kStagger;
        for (int i : column) ShiftWorldX(page, Block(i), kCloseUp, after, kMoveSeconds);
    }
    RelabelNumber(page, kNumber, 9, 4);
    ShowResult(page, kResult2, 5.5f, eng::Guard(this, [this] { FirstViewClear(); }));
}

} // namespace sansu
