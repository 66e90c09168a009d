/*
 * Runs the scene's shared message box: it binds the parts by child position, fills in texts and
 * actions, and animates opening and closing. Showing the box replaces the click listeners, and a
 * click runs its action at most once per opening and then asks ClosePanel to shut the box.
 * m_IsAnimation is set for the length of either animation and turns away further openings and
 * closings until the matching completion clears it.
 */
#include "shell/common_dialgo_box.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sansu {

eng::Handle<CCommonDialgoBox> CCommonDialgoBox::modalPanel;

namespace {

// Within this code the type is only compared with 0, which means closed.
constexpr int kOpenType = 2;
constexpr float kDimAlpha = 0.8f;
constexpr float kDimSeconds = 0.2f;
constexpr float kWindowDelay = 0.1f;
constexpr float kWindowGrowSeconds = 0.3f;
constexpr float kWindowShrinkSeconds = 0.2f;
constexpr float kUndimDelay = 0.1f;
constexpr float kUndimSeconds = 0.2f;

constexpr const char* kTitlePath = "#0/#0";
constexpr const char* kMessagePath = "#0/#1";
// The window's third child holds two groups: the first with the single button, the second with the
// yes and no pair. A button's label is its first child, hence the "/#0" added when binding.
constexpr const char* kOkButtonPath = "#0/#2/#0/#0";
constexpr const char* kYesButtonPath = "#0/#2/#1/#0";
constexpr const char* kNoButtonPath = "#0/#2/#1/#1";

const eng::Vec3 kHidden{0, 0, 0};

template <class T>
eng::Handle<T> BindAt(eng::GameObject& root, const std::string& path) {
    eng::GameObject* object = root.ResolvePath(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    // A missing object or component gives an empty handle, so users of the bound parts test Get()
    // before touching them.
    return component ? component->template HandleAs<T>() : eng::Handle<T>();
}

} // namespace

CCommonDialgoBox::CCommonDialgoBox() {
    RegisterMethod("ClosePanel", [this] { ClosePanel(); });
    RegisterMethod("OnAnimationComplete", [this] { OnAnimationComplete(); });
    RegisterMethod("CloseDialogAnimationComplete", [this] { CloseDialogAnimationComplete(); });
}

CCommonDialgoBox* CCommonDialgoBox::Instance() {
    // The cached handle gives nothing once its box is gone, for instance after a scene change, and
    // the search then runs again.
    if (auto* live = modalPanel.Get()) return live;
    auto* found = eng::FindObjectOfType<CCommonDialgoBox>();
    if (!found) {
        eng::LogError("CCommonDialgoBox - the scene needs one active message box (CCommonDialgoBox)");
        return nullptr;
    }
    modalPanel = found->HandleAs<CCommonDialgoBox>();
    return found;
}

void CCommonDialgoBox::Start() {
    EnsureBound();
    if (m_nDialogType != 0) return; // opened before the scene's first frame
    m_IsAnimation = false;
    transform().SetLocalScale(kHidden);
}

void CCommonDialgoBox::EnsureBound() {
    if (m_bBound) return;
    // Set before the lookups, so binding is tried once and an incomplete window is reported once.
    // Parts added to the window later are not picked up.
    m_bBound = true;
    eng::GameObject& root = gameObject();
    m_TextTitle = BindAt<eng::Text>(root, kTitlePath);
    m_TextNaiyou = BindAt<eng::Text>(root, kMessagePath);
    m_OkButton = BindAt<eng::Button>(root, kOkButtonPath);
    m_YesButton = BindAt<eng::Button>(root, kYesButtonPath);
    m_NoButton = BindAt<eng::Button>(root, kNoButtonPath);
    m_TextButtonOK = BindAt<eng::Text>(root, std::string(kOkButtonPath) + "/#0");
    m_TextButtonYES = BindAt<eng::Text>(root, std::string(kYesButtonPath) + "/#0");
    m_TextButtonNO = BindAt<eng::Text>(root, std::string(kNoButtonPath) + "/#0");
    auto face = [](const eng::Handle<eng::Button>& button) {
        auto* image = button.Get() ? button.Get()->gameObject().GetComponent<eng::Image>() : nullptr;
        return image ? image->sprite() : nullptr;
    };
    // The scene's two faces are remembered now because FaceButtons may swap them, after which the
    // buttons no longer tell which face was whose.
    m_primaryFace = face(m_YesButton);
    m_otherFace = face(m_NoButton);
    if (!m_TextTitle || !m_TextNaiyou || !m_OkButton || !m_YesButton || !m_NoButton || !m_TextButtonYES ||
        !m_TextButtonNO)
        eng::LogError("CCommonDialgoBox: '" + root.name() +
                      "' lacks part of its window (title, message, single button, yes and no buttons with labels)");
}

eng::GameObject* CCommonDialgoBox::Window() const { return gameObject().ChildOrNull(0); }

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou,
                                     const std::string& strYesButtonName, const std::string& strNoButtonName,
                                     std::function<void()> YesEvent) {
    // With no action for the no button, pressing it just closes the box.
    ShowDialogBox(strTitle, strNaiyou, strYesButtonName, strNoButtonName, std::move(YesEvent), nullptr);
}

void CCommonDialgoBox::ShowDialogBox(const std::string& strTitle, const std::string& strNaiyou,
                                     const std::string& strYesButtonName, const std::string& strNoButtonName,
                                     std::function<void()> YesEvent, std::function<void()> NoEvent) {
    EnsureBound();
    // Consumed before the animation test, so a refused call uses the flag up too and it cannot
    // carry over to a later, unrelated box.
    const bool noIsSafe = std::exchange(m_bNextNoIsSafe, false);
    // Refuses a call only while the box is moving. A box standing open accepts a new one, which
    // replaces its texts and actions.
    if (m_IsAnimation) return;
    m_IsAnimation = true;
    FaceButtons(noIsSafe);
    m_nDialogType = kOpenType;
    m_bActionTaken = false;

    transform().SetLocalScale(eng::Vec3::One());
    if (auto* dimmer = gameObject().GetComponent<eng::Image>()) eng::tween::Fade(*dimmer, kDimAlpha, kDimSeconds);
    // Both branches end after 0.1 + 0.3 = 0.4 s. The delayed call stands in for a missing window,
    // since without any completion m_IsAnimation would stay set and the box could not be closed.
    if (eng::GameObject* window = Window())
        eng::tween::Scale(*window, 1.0f, kWindowGrowSeconds)
            .SetDelay(kWindowDelay)
            .SetEase(eng::Ease::OutBack)
            .OnComplete(eng::Guard(this, [this] { OnAnimationComplete(); }));
    else
        eng::tween::DelayedCall(*this, kWindowDelay + kWindowGrowSeconds,
                                eng::Guard(this, [this] { OnAnimationComplete(); }));

    // The button's parent is scaled, which hides the single-button group as a whole; the pair's
    // group below is shown the same way.
    if (auto* ok = m_OkButton.Get())
        if (eng::GameObject* singleGroup = ok->gameObject().parent()) singleGroup->transform().SetLocalScale(kHidden);
    if (auto* yes = m_YesButton.Get())
        if (eng::GameObject* pairGroup = yes->gameObject().parent())
            pairGroup->transform().SetLocalScale(eng::Vec3::One());

    SetButtonAction(m_YesButton.Get(), std::move(YesEvent));
    SetButtonAction(m_NoButton.Get(), std::move(NoEvent));

    if (auto* text = m_TextTitle.Get()) text->SetText(strTitle);
    if (auto* text = m_TextNaiyou.Get()) text->SetText(strNaiyou);
    if (auto* text = m_TextButtonYES.Get()) text->SetText(strYesButtonName);
    if (auto* text = m_TextButtonNO.Get()) text->SetText(strNoButtonName);
}

void CCommonDialgoBox::FaceButtons(bool noIsSafe) {
    auto* yes = m_YesButton.Get() ? m_YesButton.Get()->gameObject().GetComponent<eng::Image>() : nullptr;
    auto* no = m_NoButton.Get() ? m_NoButton.Get()->gameObject().GetComponent<eng::Image>() : nullptr;
    // Both faces change or neither does, so a missing image or sprite cannot leave the two buttons
    // looking alike.
    if (!yes || !no || !m_primaryFace || !m_otherFace) return;
    yes->SetSprite(noIsSafe ? m_otherFace : m_primaryFace);
    no->SetSprite(noIsSafe ? m_primaryFace : m_otherFace);
}

void CCommonDialgoBox::SetButtonAction(eng::Button* button, std::function<void()> action) {
    if (!button) return;
    // Listeners of the previous opening must go first, or a press would run the old action as
    // well.
    button->onClick().RemoveAllListeners();
    // Added ahead of the ClosePanel listener because ClosePanel sets m_bActionTaken, after which
    // RunActionOnce does nothing.
    if (action)
        button->onClick().AddListener(
            eng::Guard(this, [this, action = std::move(action)] { RunActionOnce(action); }));
    button->onClick().AddListener(eng::Guard(this, [this] { ClosePanel(); }));
}

void CCommonDialgoBox::RunActionOnce(const std::function<void()>& action) {
    // The flag is shared by both buttons. A press during the opening animation runs its action
    // while ClosePanel is refused; the next press on either button then only closes the box.
    if (m_bActionTaken) return;
    // Set before the call because an action may open the box again, and ShowDialogBox then resets
    // the flag for the new buttons. Setting it afterwards would disable them.
    m_bActionTaken = true;
    action();
}

void CCommonDialgoBox::OnAnimationComplete() { m_IsAnimation = false; }

void CCommonDialgoBox::ClosePanel() {
    EnsureBound();
    if (m_IsAnimation) return;
    m_IsAnimation = true;
    m_nDialogType = 0;
    // Presses that reach a closing box run nothing.
    m_bActionTaken = true;
    if (eng::GameObject* window = Window()) eng::tween::Scale(*window, 0.0f, kWindowShrinkSeconds);
    // The dimmer finishes at 0.1 + 0.2 = 0.3 s, after the window has shrunk in 0.2 s, so the end
    // of the closing hangs on it. Without a dimmer a delayed call of the same length takes over.
    if (auto* dimmer = gameObject().GetComponent<eng::Image>())
        eng::tween::Fade(*dimmer, 0.0f, kUndimSeconds)
            .SetDelay(kUndimDelay)
            .OnComplete(eng::Guard(this, [this] { CloseDialogAnimationComplete(); }));
    else
        eng::tween::DelayedCall(*this, kUndimDelay + kUndimSeconds,
                                eng::Guard(this, [this] { CloseDialogAnimationComplete(); }));
}

void CCommonDialgoBox::CloseDialogAnimationComplete() {
    // The root is hidden only now, because scaling it to 0 earlier would cut off the shrinking and
    // the fade.
    transform().SetLocalScale(kHidden);
    m_IsAnimation = false;
}

void CCommonDialgoBox::DeclareContract(eng::SceneContract& contract) const {
    // The last three paths are the button paths with "/#0" added, written out in full, so they
    // have to be changed together with the constants.
    for (const char* path : {kTitlePath, kMessagePath, "#0/#2/#0/#0/#0", "#0/#2/#1/#0/#0", "#0/#2/#1/#1/#0"})
        contract.ChildPath(path);
}

} // namespace sansu
