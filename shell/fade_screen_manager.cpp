/*
 * Covers the screen with a coloured, titled panel before a scene change and slides it away again
 * afterwards. Instance keeps one panel in a static handle and prefers one found in the scene to
 * making another. Both animations go through Prepare first, which binds the parts if needed and
 * sets colour, title and size; they then place the panel and start the tweens. The callbacks run
 * only after the last movement or fade has ended.
 */
#include "shell/fade_screen_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {

eng::Handle<CFadeScreenManager> CFadeScreenManager::m_FadeScreenManager;

namespace {

constexpr const char* kTemplatePath = "Prefabs/FadeScreenPrefabs";
constexpr float kOversize = 1.2f;  // the panel is this much larger than the screen
constexpr float kDepth = -11.0f;
constexpr float kSlideSeconds = 0.7f;
constexpr float kCoverFadeSeconds = 0.1f;
constexpr float kTitleDelay = 0.7f;
constexpr float kTitleFadeSeconds = 0.5f;
constexpr float kRevealDelay = 0.3f;

} // namespace

// The handle is tried first, then a search of the scene, so the template is used only when neither
// gives a manager. A failure leaves the handle without a panel, and the next call goes through the
// same steps again.
CFadeScreenManager* CFadeScreenManager::Instance() {
    if (auto* live = m_FadeScreenManager.Get()) return live;
    if (auto* found = eng::FindObjectOfType<CFadeScreenManager>()) {
        m_FadeScreenManager = found->HandleAs<CFadeScreenManager>();
        return found; // binds its parts on first use
    }
    eng::GameObject* topBar = eng::Find("TopBarCanvase");
    if (!topBar) {
        eng::LogError("CFadeScreenManager: the scene has no object 'TopBarCanvase' to hold the cover panel");
        return nullptr;
    }
    eng::GameObject* panel = eng::Instantiate(kTemplatePath, *topBar, true);
    if (!panel) {
        eng::LogError(std::string("CFadeScreenManager: cannot make the cover panel from ") + kTemplatePath);
        return nullptr;
    }
    panel->SetName("FadeScreenManager");
    auto* manager = panel->GetComponent<CFadeScreenManager>();
    if (!manager) {
        eng::LogError(std::string("CFadeScreenManager: the template ") + kTemplatePath +
                      " has no CFadeScreenManager on its root");
        // A panel without its manager is of no use, and keeping it would leave one more under the
        // bar with each failed call.
        eng::Destroy(*panel);
        return nullptr;
    }
    m_FadeScreenManager = manager->HandleAs<CFadeScreenManager>();
    manager->Init();
    return manager;
}

void CFadeScreenManager::Init() {
    // Set before the lookups, so EnsureInit reports a missing part once and not at each opening. A
    // missing part leaves its handle empty, and the methods below skip it.
    m_bInitDone = true;
    eng::GameObject& self = gameObject();
    if (auto* image = self.GetComponent<eng::Image>()) m_BGImgObject = image->HandleAs<eng::Image>();
    if (auto* group = self.GetComponent<eng::CanvasGroup>()) m_CanvasGroup = group->HandleAs<eng::CanvasGroup>();
    eng::GameObject* titleObject = self.ChildOrNull(0);
    if (auto* text = titleObject ? titleObject->GetComponent<eng::Text>() : nullptr)
        m_TitleText = text->HandleAs<eng::Text>();
    if (!m_BGImgObject || !m_CanvasGroup || !m_TitleText)
        eng::LogError("CFadeScreenManager: '" + self.name() +
                      "' needs an image and an opacity group on its root and a text as its first child");
}

void CFadeScreenManager::EnsureInit() {
    if (!m_bInitDone) Init();
}

eng::Vec2 CFadeScreenManager::ParentSize() const {
    if (const eng::GameObject* parent = gameObject().parent()) return parent->transform().size();
    const eng::Screen& screen = runtime().screen();
    return screen.CanvasSize(screen.CameraMatch());
}

void CFadeScreenManager::Prepare(eng::Color color, const std::string& strTitle, int nFontSize,
                                 eng::Color titleColor) {
    EnsureInit();
    if (auto* image = m_BGImgObject.Get()) image->SetColor(color);
    if (auto* title = m_TitleText.Get()) {
        title->SetText(strTitle);
        title->SetFontSize(nFontSize);
        title->SetColor(titleColor);
    }
    // Sized anew on each call, since the parent may have changed: a parent of 1000 by 600 gives a
    // panel of 1200 by 720.
    const eng::Vec2 parentSize = ParentSize();
    transform().SetSize({parentSize.x * kOversize, parentSize.y * kOversize});
}

void CFadeScreenManager::FadeInAndMoveNextScene(eng::Color color, std::function<void()> FadeInCompleteCallBack,
                                                const std::string& strTitle, int nFontSize, bool bLeftStart) {
    // White with zero alpha: the title stays invisible while the panel slides and is faded in
    // after it.
    Prepare(color, strTitle, nFontSize, {1, 1, 1, 0});
    const float offX = ParentSize().x * kOversize;
    // With a parent 1000 wide the panel starts at -1200 or 1200 and slides to 0.
    transform().SetPosition({bLeftStart ? -offX : offX, 0, kDepth});
    eng::tween::MoveX(gameObject(), 0.0f, kSlideSeconds).SetEase(eng::Ease::InOutQuint);
    if (auto* group = m_CanvasGroup.Get()) eng::tween::Fade(*group, 1.0f, kCoverFadeSeconds);

    // No level may be pressed while the scene is being left.
    if (eng::GameObject* levelMenu = eng::Find("LevelSelectMenu")) {
        // Only a menu that exists but lacks the group is logged; a scene without the menu passes
        // silently.
        if (auto* levelGroup = levelMenu->GetComponent<eng::CanvasGroup>()) levelGroup->SetBlocksRaycasts(false);
        else eng::LogError("CFadeScreenManager: 'LevelSelectMenu' has no opacity group to lock");
    }

    auto* title = m_TitleText.Get();
    if (!title) {
        // Without a title the callback still runs when the title would have been shown.
        eng::tween::DelayedCall(*this, kTitleDelay + kTitleFadeSeconds, [cb = std::move(FadeInCompleteCallBack)] {
            if (cb) cb();
        });
        return;
    }
    // Waits out the 0.7 s slide, then fades for 0.5 s, so the callback comes at 1.2 s; the branch
    // without a title waits the same sum.
    eng::tween::Fade(*title, 1.0f, kTitleFadeSeconds)
        .SetDelay(kTitleDelay)
        .OnComplete([cb = std::move(FadeInCompleteCallBack)] {
            if (cb) cb();
        });
}

void CFadeScreenManager::FadeOutScreen(eng::Color color, std::function<void()> FadeOutCompleteCallBack,
                                       const std::string& strTitle, int nFontSize, bool bLeftMove) {
    Prepare(color, strTitle, nFontSize, eng::Color::White());
    // Placed over the screen at once, without a slide; it rests there for 0.3 s and leaves in 0.7
    // s.
    transform().SetPosition({0, 0, kDepth});
    const float offX = ParentSize().x * kOversize;
    eng::tween::MoveX(gameObject(), bLeftMove ? -offX : offX, kSlideSeconds)
        .SetEase(eng::Ease::OutQuint)
        .SetDelay(kRevealDelay)
        .OnComplete([cb = std::move(FadeOutCompleteCallBack)] {
            if (cb) cb();
        });
    if (auto* group = m_CanvasGroup.Get()) eng::tween::Fade(*group, 0.0f, kSlideSeconds).SetDelay(kRevealDelay);
}

void CFadeScreenManager::OnScreenSizeChanged() {
    if (eng::tween::IsTweening(gameObject())) return;
    const eng::Vec2 parentSize = ParentSize();
    transform().SetSize({parentSize.x * kOversize, parentSize.y * kOversize});
    const float x = transform().position().x;
    const float offX = parentSize.x * kOversize;
    // At 0 the panel covers the screen and stays; otherwise it keeps its side and moves to the new
    // distance. For example, -1200 becomes -1800 when the parent grows from 1000 to 1500.
    if (x != 0) transform().SetPositionX(x < 0 ? -offX : offX);
}

void CFadeScreenManager::DeclareContract(eng::SceneContract& contract) const { contract.ChildPath("#0"); }

} // namespace sansu
