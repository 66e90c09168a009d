/*
 * Routes a back press by the message box's state: a nonzero m_nDialogType closes the box, zero
 * shows the quit question, and without a box instance the press does nothing.
 */
#include "shell/menu_quit_question.h"

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/services/app_services.h"
#include "shell/common_dialgo_box.h"

namespace sansu {

void CloseMessageBoxOrAskToQuit(eng::Component& owner) {
    auto* box = CCommonDialgoBox::Instance();
    if (!box) return;
    if (box->m_nDialogType != 0) {
        box->ClosePanel();
        return;
    }
    box->MarkNextNoAsSafe();
    box->ShowDialogBox("メッセージ", "アプリをおわりますか。", "おわる", "まだ", eng::Guard(&owner, [] { QuitTheApp(); }));
}

void QuitTheApp() { eng::Current().app().Quit(); }

} // namespace sansu
