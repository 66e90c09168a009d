#pragma once
// The new-app dialog of the main menu (on "NewAppDialog"): an image that dims the screen and
// three parts (children 0, 1, 2: the window, the store button, the cancel button) that scale
// in and out. It offers the store page of the maker's other app.
#include "engine/core/component.h"

namespace sansu {

class CMainMenuSceneNewAppDialog : public eng::Component {
public:
    CMainMenuSceneNewAppDialog();

    void Start() override;
    void DeclareContract(eng::SceneContract& contract) const override;

    void OpenNewAppDialog();
    void CloseNewAppDialog();
    // "AppDownLoadButton": opens the other app's store page; once it has opened, the
    // new-app button goes for good. Then closes the dialog.
    void DownLoadNewApp();

    bool m_bOpen = false; // from the start of the opening until the closing has ended

private:
    void StopOpeningOrClosing();
    void ScalePartsIn();
    void Closed();
};

} // namespace sansu
