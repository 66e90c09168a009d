/*
 * Runs the cover, the stars, the congratulation dialog and the message box through their shared
 * instances, skipping an action whose manager is absent. Start empties the star row and reveals
 * the screen; after that the named methods drive everything. m_bBusy is set before a cover or star
 * flight begins and cleared by its completion callback, so a second star or cover request in
 * between is dropped.
 */
#include "shell/shell_managers_demo.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "shell/common_dialgo_box.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/fade_screen_manager.h"
#include "shell/sound_maneger.h"
#include "shell/star_unlock_manager.h"

namespace sansu {

namespace {
constexpr int kStarsToClear = 5;
constexpr const char* kTitle = "シェルのテスト";
} // namespace

// Registered under text names so that they can be invoked by name.
CShellManagersDemo::CShellManagersDemo() {
    RegisterMethod("FlyNextStar", [this] { FlyNextStar(); });
    RegisterMethod("OpenDialog", [this] { OpenDialog(); });
    RegisterMethod("OpenBox", [this] { OpenBox(); });
    RegisterMethod("CoverAndReveal", [this] { CoverAndReveal(); });
}

void CShellManagersDemo::Start() {
    if (auto* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(0);
    Reveal();
}

// Does not test m_bBusy: CoverAndReveal arrives here with it still set, and it stays set until the
// screen is uncovered.
void CShellManagersDemo::Reveal() {
    auto* cover = CFadeScreenManager::Instance();
    if (!cover) return;
    m_bBusy = true;
    cover->FadeOutScreen(kCoverColor, eng::Guard(this, [this] { m_bBusy = false; }), kTitle, kCoverTitleFontSize,
                         true);
}

void CShellManagersDemo::FlyNextStar() {
    if (m_bBusy) return;
    auto* stars = CStarUnlockManager::Instance();
    if (!stars) return;
    // Counts 1 to 5 and then starts over: 0 gives 1, 4 gives 5, 5 gives 1.
    m_nStars = m_nStars % kStarsToClear + 1;
    if (auto* sound = CSoundManeger::Instance()) sound->PlayKira1();
    // The fifth star is set at once without a flight, so m_bBusy stays false and the dialog opens
    // immediately.
    if (m_nStars == kStarsToClear) {
        stars->SetUnlockStar(kStarsToClear);
        OpenDialog();
        return;
    }
    // Empties the row left full by the previous round before the first star flies in again.
    if (m_nStars == 1) stars->SetUnlockStar(0);
    m_bBusy = true;
    stars->PlayUnlockAnimation(m_nStars, eng::Guard(this, [this] { m_bBusy = false; }));
}

void CShellManagersDemo::OpenDialog() {
    auto* dialog = CCongratulationDialogManager::Instance();
    if (!dialog) return;
    if (auto* sound = CSoundManeger::Instance()) sound->PlayNextStage();
    dialog->ShowDialog("次の練習ができるようになりました。");
}

void CShellManagersDemo::OpenBox() {
    auto* box = CCommonDialgoBox::Instance();
    // A box that is already open keeps its text and actions; the request is ignored.
    if (!box || box->m_nDialogType != 0) return;
    box->ShowDialogBox("メッセージ", "アプリをおわりますか。", "おわる", "まだ",
                       [] { eng::LogInfo("demo: the yes action ran"); });
}

void CShellManagersDemo::CoverAndReveal() {
    if (m_bBusy) return;
    auto* cover = CFadeScreenManager::Instance();
    if (!cover) return;
    m_bBusy = true;
    cover->FadeInAndMoveNextScene(kCoverColor, eng::Guard(this, [this] { Reveal(); }), kTitle, kCoverTitleFontSize,
                                  true);
}

void CShellManagersDemo::DeclareContract(eng::SceneContract& contract) const { contract.Object("TopBarCanvase"); }

} // namespace sansu
