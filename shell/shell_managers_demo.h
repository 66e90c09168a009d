#pragma once
// Drives the shell managers from buttons in the demo scene "ShellManagersDemoScene", so a
// scripted run can show each of their states: the scene opens with the cover revealing
// it; named methods fly the next star in, open the congratulation dialog or the message
// box, and cover the screen and reveal it again.
#include "engine/core/component.h"

namespace sansu {

class CShellManagersDemo : public eng::Component {
public:
    CShellManagersDemo();

    void Start() override;

    void FlyNextStar();
    void OpenDialog();
    void OpenBox();
    void CoverAndReveal();

    void DeclareContract(eng::SceneContract& contract) const override;

private:
    void Reveal();
    int m_nStars = 0;
    bool m_bBusy = false; // a cover or a star flight is running
};

} // namespace sansu
