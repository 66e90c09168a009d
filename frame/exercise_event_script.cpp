/*
 * Takes an exercise scene from its reveal to the level-select menu and back there after a level.
 * Awake finds the catalogue row from the name the component was attached under, and Start sets the
 * scene lock, lifts the cover and leaves the rest to a callback that releases the lock and sets
 * the screen mode. The return works the same way: LevelSelectMenuAnimationStart holds the lock,
 * starts the menu's move and hides the mode panels once the move reports its end. When the cover
 * or the menu is missing, a zero-delay call stands in for it, so that the sequence still reaches
 * its last step.
 */
#include "frame/exercise_event_script.h"

#include "engine/core/game_object.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "frame/exercise_mode.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/level_select_menu.h"
#include "frame/scene_lookup.h"
#include "shell/bgm_maneger.h"
#include "shell/fade_screen_manager.h"
#include "shell/line_list.h"
#include "shell/progress_keys.h"
#include "shell/sound_maneger.h"
#include "shell/unlock_state_manager.h"

namespace sansu {
namespace {

constexpr const char* kWho = "scene controller";
constexpr float kMusicVolume = 0.2f;
constexpr float kMusicFadeInSeconds = 0.7f;
constexpr float kBoingDelaySeconds = 0.1f;

} // namespace

CExerciseEventScript::CExerciseEventScript() {
    // The return starts its sound through Invoke with one of these strings, so a renamed method
    // needs the same change in both places.
    RegisterMethod("DelayGoNextScene", [this] { DelayGoNextScene(); });
    RegisterMethod("DelayPlaySoundBoing", [this] { DelayPlaySoundBoing(); });
}

CExerciseEventScript* CExerciseEventScript::FindInScene(std::string_view who) {
    return FindSceneComponent<CExerciseEventScript>("EventScript", who, "scene controller");
}

void CExerciseEventScript::Awake() {
    // Attached as "CMenu4_2ContentsSceneEventScript", the component gets the row of topic 4,
    // content 2. The other methods test m_Row for null before relying on it.
    m_Row = FindExerciseSceneByClassName(TypeName(), kEventScriptRole);
    if (!m_Row) {
        eng::LogError(std::string(kWho) + ": '" + TypeName() + "' names no exercise scene");
    } else if (m_Row->LevelCount() != static_cast<int>(m_Row->levels.size())) {
        // Only a catalogue edit gets here; the levels past the shorter list cannot start.
        eng::LogError(std::string(kWho) + ": " + m_Row->SceneName() + " lists " + std::to_string(m_Row->levels.size()) +
                      " levels but the level catalogue has " + std::to_string(m_Row->LevelCount()));
    }
}

void CExerciseEventScript::DeclareContract(eng::SceneContract& contract) const {
    contract.Object("LevelSelectMenuSliderList");
    contract.Object("Canvas");
    contract.Object("TopBarCanvase"); // the cover panel's parent
    // Contracts are asked before the component wakes: the row comes from the name.
    const ExerciseSceneRow* row = FindExerciseSceneByClassName(TypeName(), kEventScriptRole);
    if (!row) return;
    // ModeObjects gives distinct names, so the digit-writing scene declares "EasyMode" once
    // although ten levels use it.
    for (std::string_view mode : row->ModeObjects()) contract.Object(std::string(mode));
    if (row->variant != FrameVariant::Explanation) contract.Object("LevelSelectMenu");
    if (row->singleContentExit) contract.Object("AdmobManager");
}

// --- entry ---------------------------------------------------------------------------

void CExerciseEventScript::Start() {
    m_nScreenModeNumber = 0;
    m_bIsAnimation = true;
    // Without a row no reveal is started, and the lock set above stays set.
    if (!m_Row) return;
    PanelFadeOut();
    if (auto* store = CUnlockStateManager::Instance()) store->SetCategoryNumberAndSubMenuNumber(TypeName());
}

void CExerciseEventScript::PanelFadeOut() {
    auto onRevealed = eng::Guard(this, [this] { FadeOutAnimationComplete(); });
    if (auto* cover = CFadeScreenManager::Instance()) {
        cover->FadeOutScreen(kCoverColor, std::move(onRevealed), std::string(m_Row->entryTitle),
                             m_Row->entryTitleSize, true);
    } else {
        // Without a cover there is nothing to wait for: the scene is usable at once.
        eng::LogError(std::string(kWho) + ": no cover panel; the scene opens without its reveal");
        eng::tween::DelayedCall(*this, 0.0f, std::move(onRevealed));
    }
    // Called here and not in the reveal's callback, so the lock marks need not wait for the reveal
    // to end.
    CheckUnlockState();
}

bool CExerciseEventScript::IsLevelOpen(int level) const {
    if (level <= 1) return true;
    if (!m_Row) return false;
    // A key that was never written reads as 0, which leaves the level locked. Level 3 of topic 4,
    // content 2 depends on LevelClearedKey(4, 2, 2).
    return runtime().prefs().GetInt(LevelClearedKey(m_Row->topic, m_Row->content, level - 1), 0) == 1;
}

void CExerciseEventScript::CheckUnlockState() {
    eng::GameObject* pages = FindSceneObject("LevelSelectMenuSliderList", kWho);
    if (!pages) return;
    // Page i belongs to level i + 1, so i = 2 asks for level 3. Page 0 is skipped because level 1
    // is open from the start.
    for (int i = 1; i < pages->childCount(); ++i) {
        if (!IsLevelOpen(i + 1)) continue;
        eng::GameObject* lockIcon = ChildOf(ChildOf(pages->ChildOrNull(i), 0, kWho), 0, kWho);
        // Scaling to zero hides the icon but keeps the object in place, so the same child indexes
        // still work on the next call. Icons are only ever hidden here, not brought back.
        if (lockIcon) lockIcon->transform().SetLocalScale({0, 0, 0});
    }
}

void CExerciseEventScript::FadeOutAnimationComplete() {
    if (auto* music = CBGMManeger::Instance()) {
        music->SetClip(2);
        music->PlayFadeIn(kMusicVolume, kMusicFadeInSeconds);
    }
    // Released before the explanation mode starts; the other way round, a lock set inside
    // StartMode would be cleared again at once.
    ReleaseSceneLock();
    if (m_Row && m_Row->variant == FrameVariant::Explanation) {
        m_nScreenModeNumber = 2;
        StartExplanationMode();
    } else {
        m_nScreenModeNumber = 1;
    }
}

void CExerciseEventScript::StartExplanationMode() {
    // front() needs a non-empty level list; every explanation row lists one level.
    if (IExerciseMode* mode = FindExerciseMode(m_Row->levels.front().modeObject)) mode->StartMode();
}

void CExerciseEventScript::ReleaseSceneLock() { m_bIsAnimation = false; }

// --- return to the level-select menu ---------------------------------------------------

void CExerciseEventScript::LevelSelectMenuAnimationStart() {
    // Until the menu is down no release of the level being left (a star landing, a mode's
    // delayed release) may free the scene.
    m_bIsAnimation.HoldForReturn();
    if (auto* pad = CLineList::Instance()) pad->LineInitilize();
    auto onMenuDown = eng::Guard(this, [this] { LevelSelectMenuMoveToAnimationComplete(); });
    // The callback ends the hold on the lock, so both branches have to pass it on.
    if (auto* menu = FindSceneComponent<CExerciseLevelSelectMenu>("LevelSelectMenu", kWho, "level-select menu"))
        menu->LevelSelectMenuMoveDown(std::move(onMenuDown));
    else
        eng::tween::DelayedCall(*this, 0.0f, std::move(onMenuDown)); // nothing to wait for
    // A level cleared during this visit may have opened the next one, so the marks are brought up
    // to date again.
    CheckUnlockState();
    Invoke("DelayPlaySoundBoing", kBoingDelaySeconds);
    m_nScreenModeNumber = 1;
    // The modes drop their run at once, while their panels stay up until the menu's move has
    // ended.
    CleanUpModes();
}

void CExerciseEventScript::CleanUpModes() {
    if (!m_Row) return;
    for (std::string_view name : m_Row->ModesCleanedUpOnReturn())
        if (IExerciseMode* mode = FindExerciseMode(name)) mode->DestoryObject();
}

void CExerciseEventScript::DelayPlaySoundBoing() {
    if (auto* sound = CSoundManeger::Instance()) sound->PlayBoing();
}

void CExerciseEventScript::LevelSelectMenuMoveToAnimationComplete() {
    // A level started (or the leave began) since this return: its panels stay.
    if (!m_bIsAnimation.EndReturn()) return;
    HideModePanels();
}

void CExerciseEventScript::HideModePanels() {
    eng::GameObject* panels = FindSceneObject("Canvas", kWho);
    if (!panels) return;
    // Hides every direct child of "Canvas", whichever level was played.
    for (const auto& panel : panels->Children()) panel->transform().SetLocalScale({0, 0, 0});
}

} // namespace sansu
