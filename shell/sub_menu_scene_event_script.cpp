// Entry of the sub menu: the topic's row, the texts, the icons and the slide-in.
#include "shell/sub_menu_scene_event_script.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/main_menu_topics.h"
#include "shell/menu_layout.h"
#include "shell/menu_lookup.h"
#include "shell/progress_keys.h"
#include "shell/sub_menu_scene_parts.h"
#include "shell/sub_menu_topics.h"
#include "shell/unlock_state_manager.h"

namespace sansu {

using namespace sub_menu;

namespace {

// Serves twice: as the default when no topic has been stored, and as the row shown for a topic
// without a sub menu. It must itself have a row in the sub menu table, because LoadMenu looks it
// up without a further fallback.
constexpr int kFallbackTopic = 1;

} // namespace

// Each step is registered under its own name so that it can be started by string.
// StartAnimationComplete does this with Invoke("SubMenuOpenAnimationDelayStart"), so renaming a
// step means changing the string here and at its callers together.
CSubMenuSceneEventScript::CSubMenuSceneEventScript() {
    RegisterMethod("LoadMenu", [this] { LoadMenu(); });
    RegisterMethod("StartAnimation", [this] { StartAnimation(); });
    RegisterMethod("StartAnimationComplete", [this] { StartAnimationComplete(); });
    RegisterMethod("SubMenuOpenAnimationDelayStart", [this] { SubMenuOpenAnimationDelayStart(); });
    RegisterMethod("SubMenuOpenAnimationComplete", [this] { SubMenuOpenAnimationComplete(); });
    RegisterMethod("CheckOpenButtonAndClose", [this] { CheckOpenButtonAndClose(); });
    RegisterMethod("SubMenuCloseAnimationComplete", [this] { SubMenuCloseAnimationComplete(); });
    RegisterMethod("ShakeScaleComplete", [this] { ShakeScaleComplete(); });
    RegisterMethod("FadeInAnimationComplete", [this] { FadeInAnimationComplete(); });
    RegisterMethod("CloseAnimationStart", [this] { CloseAnimationStart(); });
    RegisterMethod("GoMainMenuScene", [this] { GoMainMenuScene(); });
}

// The state is reset before LoadMenu, which runs the whole entry in the same call and fills in the
// item count again.
void CSubMenuSceneEventScript::Start() {
    m_bLeaving = false;
    m_nSubMenuCount = 0;
    m_nSelectMainMenuNumber = StoredSelectedTopic(kFallbackTopic);
    m_nSelectSubMenuNumber = 0;
    LoadMenu();
}

void CSubMenuSceneEventScript::LoadMenu() {
    const SubMenuTopic* row = FindSubMenuTopic(m_nSelectMainMenuNumber);
    if (!row) {
        // The single-content topics have no list; showing topic 1 keeps the menu usable.
        eng::LogWarning("CSubMenuSceneEventScript: topic " + std::to_string(m_nSelectMainMenuNumber) +
                        " has no sub menu; showing topic " + std::to_string(kFallbackTopic));
        // The member changes along with the row, since the cleared keys and the level counter are
        // built from it. Otherwise topic 3 would show topic 1's texts with topic 3's progress.
        m_nSelectMainMenuNumber = kFallbackTopic;
        row = FindSubMenuTopic(kFallbackTopic);
    }
    if (row) SetData(std::string(row->title), std::vector<std::string>(row->items.begin(), row->items.end()));
    // StartAnimation has only scheduled its tweens by now, so the busy flag is up before any of
    // their completions run.
    m_bAnimation = true;
}

// Fills the scene from one topic row and then starts the entry. The count and the container handle
// have to be set before the loop, because Item(), Opener() and the slide-in all work from them.
void CSubMenuSceneEventScript::SetData(const std::string& strTitle, const std::vector<std::string>& strSubMenuTexts) {
    m_strSubMenuNameList = strSubMenuTexts;
    m_nSubMenuCount = static_cast<int>(strSubMenuTexts.size());
    if (auto* title = MenuTextOf(FindMenuObject("TitleText", kWho), kWho)) title->SetText(strTitle);

    // The number of texts picks the container: topic 2 with two texts shows "SubMenu2", topic 1
    // with four shows "SubMenu4".
    eng::GameObject* container = FindMenuObject("SubMenu" + std::to_string(m_nSubMenuCount), kWho);
    m_MenuObject = container ? container->SelfHandle() : eng::Handle<eng::GameObject>();
    if (container) container->transform().SetLocalScale(eng::Vec3::One());
    // Items count from 1 as in the content numbers, while the text list and the children count
    // from 0: item 4 takes text 3 and child 3.
    for (int i = 1; i <= m_nSubMenuCount; ++i) {
        eng::GameObject* label = MenuChild(MenuChild(Item(i), kPanelChild, kWho), kLabelChild, kWho);
        if (auto* text = MenuTextOf(label, kWho)) text->SetText(m_strSubMenuNameList[static_cast<size_t>(i - 1)]);
        // Item 1 is playable from the start, so it keeps the icon and play button face set in the
        // scene.
        if (i >= 2 && ContentIsPlayable(i))
            if (eng::GameObject* icon = MenuChild(Opener(i), kIconChild, kWho)) {
                if (auto* image = icon->GetComponent<eng::Image>())
                    image->SetSpritePath("Object/Menu_" + std::to_string(i));
                else
                    LogMissingMenuComponent(*icon, kWho, "image");
            }
        // A locked item's play button wears the grey face; its press still warns and shakes.
        if (i >= 2 && !ContentIsPlayable(i))
            if (eng::GameObject* play = MenuChild(MenuChild(Item(i), kPanelChild, kWho), kPlayButtonChild, kWho))
                if (auto* image = play->GetComponent<eng::Image>()) image->SetSpritePath("UI/button_round_grey");
    }

    if (auto* counter = MenuTextOf(FindMenuObject("ClearNumber_Text", kWho), kWho)) {
        // The counter is in levels, not contents. Without a store the value-initialised array
        // makes it read "0/0".
        auto* store = CUnlockStateManager::Instance();
        const auto [cleared, total] = store ? store->GetSubMenuUnlockCount(m_nSelectMainMenuNumber) : std::array<int, 2>{};
        counter->SetText(std::to_string(cleared) + "/" + std::to_string(total));
    }
    if (auto* month = MenuTextOf(FindMenuObject("Month_Text", kWho), kWho)) month->SetText(CurrentMonthText());
    StartAnimation();
}

void CSubMenuSceneEventScript::OnScreenSizeChanged() {
    // The entry tween's target was computed for the screen as it was then, so its handle goes
    // along with the bar for the new size.
    if (eng::GameObject* topBar = runtime().Find("TopBar")) KeepTopBarAtRest(*topBar, m_twTopBarEntry);
}

// The tweens run side by side, and only the bottom bar's end carries the entry on. It lands after
// 0.4 s and the first item opens 0.5 s later, at about 0.9 s. The fourth item starts at 0.15 s and
// is home by 0.75 s, so longer slides or staggers need a later opening.
void CSubMenuSceneEventScript::StartAnimation() {
    const eng::Vec2 slide = SlideDistances();
    if (eng::GameObject* back = FindMenuObject("ModoruButton", kWho))
        eng::tween::LocalMoveY(*back, kBackButtonRestY, kBackButtonEntrySeconds)
            .SetDelay(kBackButtonEntryDelay)
            .SetEase(eng::Ease::OutBack);
    for (int j = 0; j < m_nSubMenuCount; ++j) {
        eng::GameObject* item = Item(j + 1);
        if (!item) continue;
        // Odd items start on the left and even ones on the right. They are moved aside at once,
        // not when their delayed tween begins, so that a waiting item does not stand at its
        // resting place.
        item->transform().SetPositionX(j % 2 == 0 ? -slide.x : slide.x);
        eng::tween::MoveX(*item, 0.0f, kItemSlideSeconds).SetDelay(j * kItemStagger).SetEase(eng::Ease::OutBack);
    }
    if (eng::GameObject* topBar = FindMenuObject("TopBar", kWho))
        m_twTopBarEntry = eng::tween::LocalMoveY(*topBar, TopBarRestY(*topBar), kTopBarEntrySeconds);
    // Exactly one of the two branches below takes this callback, so the entry continues once.
    auto landed = eng::Guard(this, [this] { StartAnimationComplete(); });
    if (eng::GameObject* bottomBar = FindMenuObject("BottomBar", kWho))
        eng::tween::LocalMoveY(*bottomBar, kBottomBarRestY, kBottomBarEntrySeconds).OnComplete(std::move(landed));
    else // without the bar the entry still goes on
        eng::tween::DelayedCall(*this, kBottomBarEntrySeconds, std::move(landed));
}

void CSubMenuSceneEventScript::StartAnimationComplete() {
    Invoke("SubMenuOpenAnimationDelayStart", kFirstItemOpenDelay);
}

// Item 1 opens by itself at the end of the entry.
void CSubMenuSceneEventScript::SubMenuOpenAnimationDelayStart() {
    if (eng::GameObject* opener = Opener(1))
        SubMenuOpenAnimationStart(1, *opener);
    else
        m_bAnimation = false; // nothing to open: leave the menu usable
}

eng::GameObject* CSubMenuSceneEventScript::Item(int itemNumber) const {
    return MenuChild(m_MenuObject.Get(), itemNumber - 1, kWho);
}

eng::GameObject* CSubMenuSceneEventScript::Opener(int itemNumber) const {
    return MenuChild(Item(itemNumber), kOpenerChild, kWho);
}

// Content 3 of topic 4 looks up the cleared value of content 2. CUnlockStateManager writes that
// value when level 1 of a content is cleared, so one level is enough to open the next item. Only a
// stored 1 counts.
bool CSubMenuSceneEventScript::ContentIsPlayable(int content) const {
    if (content == 1) return true;
    const std::string key = ContentClearedKey(m_nSelectMainMenuNumber, content - 1);
    return runtime().prefs().GetInt(key, 0) == 1;
}

// With a factor of 1 an item's centre starts a full screen width from the middle, half a width
// beyond the edge, so an item no wider than the screen begins out of sight.
eng::Vec2 CSubMenuSceneEventScript::SlideDistances() const {
    auto* store = CUnlockStateManager::Instance();
    const float factor = store ? static_cast<float>(store->m_nScreenBairitu) : 1.0f;
    const eng::GameObject* container = m_MenuObject.Get();
    const eng::Vec2 screen = container ? ScreenSizeInLayerUnits(*container) : eng::kReferenceResolution;
    return screen * factor;
}

void CSubMenuSceneEventScript::DeclareContract(eng::SceneContract& contract) const {
    // All three containers are declared because the topic decides at run time which is used. A row
    // with five texts would also need a "SubMenu5" here and in the scene.
    for (const char* name : {"TitleText", "SubMenu2", "SubMenu3", "SubMenu4", "ClearNumber_Text", "Month_Text",
                             "ModoruButton", "TopBar", "BottomBar", "AdmobManager", "TopBarCanvase"})
        contract.Object(name);
}

} // namespace sansu
