#pragma once
// The cover panel: a coloured panel with a title that slides in to cover the screen before
// a scene change and slides away to reveal a scene. One per scene, made from the template
// "Prefabs/FadeScreenPrefabs" under the scene's "TopBarCanvase" on first use.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace eng {
class Image;
class Text;
class CanvasGroup;
} // namespace eng

namespace sansu {

// What every caller passes: the cover colour and the title size (60 for the clock-setting
// content).
inline constexpr eng::Color kCoverColor = eng::Color::FromBytes(5, 69, 99, 255);
inline constexpr int kCoverTitleFontSize = 66;

class CFadeScreenManager : public eng::Component {
public:
    // The panel of the current scene: cached, else found, else made from the template.
    // Null (and a log line) when the scene has no "TopBarCanvase" or the template is missing.
    static CFadeScreenManager* Instance();

    // Binds the panel's image, opacity group and title text.
    void Init();

    // Covers the screen (from the left when bLeftStart) and fades the title in; the
    // callback runs 1.2 s after the call, when the title is fully shown.
    void FadeInAndMoveNextScene(eng::Color color, std::function<void()> FadeInCompleteCallBack,
                                const std::string& strTitle, int nFontSize, bool bLeftStart);
    // Shows the screen covered with the title, then slides the panel away (to the left when
    // bLeftMove); the callback runs 1.0 s after the call, when the panel is off screen.
    void FadeOutScreen(eng::Color color, std::function<void()> FadeOutCompleteCallBack,
                       const std::string& strTitle, int nFontSize, bool bLeftMove);

    void DeclareContract(eng::SceneContract& contract) const override;
    // A cover at rest keeps covering (or keeps clear of) the whole layer after a resize.
    void OnScreenSizeChanged() override;

private:
    void EnsureInit();
    // Colour, title and the panel's size of 1.2 x its parent's rectangle.
    void Prepare(eng::Color color, const std::string& strTitle, int nFontSize, eng::Color titleColor);
    // Width and height of the panel's parent (the screen's canvas size without one).
    eng::Vec2 ParentSize() const;

    static eng::Handle<CFadeScreenManager> m_FadeScreenManager;

    eng::Handle<eng::Image> m_BGImgObject;
    eng::Handle<eng::Text> m_TitleText;
    eng::Handle<eng::CanvasGroup> m_CanvasGroup;
    bool m_bInitDone = false;
};

} // namespace sansu
