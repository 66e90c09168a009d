#pragma once
// A headless app on a fixture exercise scene: the real frame templates and shell
// templates, the scene's mode panels carrying stand-in modes, and empty stand-ins for the
// scenes a leave loads ("SubMenuScene", "MainMenuScene").
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween.h"
#include "frame/exercise_event_script.h"
#include "frame/exercise_scene_catalogue.h"
#include "frame/frame_registry.h"
#include "frame/key_manager.h"
#include "frame/level_select_buttons.h"
#include "frame/level_select_menu.h"
#include "shell/progress_keys.h"
#include "shell/shell_registry.h"
#include "support/fixture_assets.h"
#include "frame/stand_in_mode.h"

namespace frametest {

// The shell's and the frame's classes, and the stand-in modes under the mode class names
// of every exercise scene.
inline std::shared_ptr<eng::ComponentRegistry> FrameTestRegistry() {
    auto registry = eng::ComponentRegistry::WithEngineComponents();
    sansu::RegisterShellComponents(*registry);
    sansu::RegisterFrameComponents(*registry);
    for (const sansu::ExerciseSceneRow& row : sansu::ExerciseSceneCatalogue())
        for (std::string_view mode : row.ModeObjects()) registry->Register<StandInMode>(row.ClassPrefix() + std::string(mode));
    return registry;
}

inline const char* FrameTemplateOf(const sansu::ExerciseSceneRow& row) {
    switch (row.variant) {
    case sansu::FrameVariant::Explanation: return "Prefabs/FrameExplanation";
    case sansu::FrameVariant::TenLevel: return "Prefabs/FrameTenLevel";
    case sansu::FrameVariant::TwoLevel: return "Prefabs/FrameTwoLevel";
    case sansu::FrameVariant::FourLevel: return "Prefabs/FrameFourLevel";
    case sansu::FrameVariant::Standard: break;
    }
    return row.singleContentExit ? "Prefabs/FrameSingleContentExit" : "Prefabs/FrameStandard";
}

// A scene file as docs/frame-templates.md says to write one, with stand-in modes (or
// with empty mode panels).
inline std::string FixtureSceneJson(const sansu::ExerciseSceneRow& row, bool withModes = true) {
    std::string panels;
    for (std::string_view mode : row.ModeObjects()) {
        if (!panels.empty()) panels += ",\n";
        panels += R"(    {"template": "Prefabs/FrameModePanel", "name": ")" + std::string(mode) + "\"";
        if (withModes) panels += R"(, "components": [{"type": "C{scene})" + std::string(mode) + R"("}])";
        panels += R"(, "children": [{"name": "BGObject1", "size": [50, 50]}]})";
    }
    return std::string(R"({"objects": [
  {"template": ")") + FrameTemplateOf(row) + R"("},
  {"template": "Prefabs/FrameModeCanvas", "children": [
)" + panels + R"(
  ]}
]})";
}

struct HarnessOptions {
    bool writeNextScenes = true; // empty "SubMenuScene" and "MainMenuScene"
};

class FrameHarness {
public:
    FrameHarness(int topic, int content, HarnessOptions options = {})
        : m_row(sansu::FindExerciseScene(topic, content)), m_app(MakeOptions(m_assets)) {
        if (!m_row) throw std::invalid_argument("no such exercise scene");
        m_assets.WriteScene(m_row->SceneName(), FixtureSceneJson(*m_row));
        if (options.writeNextScenes) {
            m_assets.WriteScene("SubMenuScene", R"({"objects": []})");
            m_assets.WriteScene("MainMenuScene", R"({"objects": []})");
        }
        ModeJournal().clear();
        sansu::CExerciseLevelSelectMenuButtons::m_bIsAnimation = false;
    }

    eng::HeadlessApp& app() { return m_app; }
    eng::Runtime& runtime() { return m_app.runtime(); }
    const sansu::ExerciseSceneRow& row() const { return *m_row; }
    const testsupport::FixtureAssets& assets() const { return m_assets; }

    // Loads the scene (it starts with the next frame).
    void Load() {
        ModeJournal().clear();
        ASSERT_TRUE(m_app.LoadScene(m_row->SceneName()));
    }
    // Loads the scene and waits for the end of the reveal: the scene starts in the first
    // frame after the load, and the reveal takes 1.0 s from there.
    void Enter() {
        Load();
        m_app.Frame();
        m_entryTime = Time();
        m_app.Wait(1.0f);
    }
    double EntryTime() const { return m_entryTime; }

    // Runs frames until `seconds` after `since` have passed.
    void WaitUntil(double since, double seconds) {
        while (Time() < since + seconds - 1e-6) m_app.Frame();
    }
    // The frame time of the last press (Tap, Back).
    double LastPress() const { return m_lastPress; }
    void WaitAfterPress(double seconds) { WaitUntil(m_lastPress, seconds); }

    sansu::CExerciseEventScript& Controller() {
        return *Object("EventScript").GetComponent<sansu::CExerciseEventScript>();
    }
    sansu::CExerciseKeyManeger& KeyManager() {
        return *Object("EventScript").GetComponent<sansu::CExerciseKeyManeger>();
    }
    sansu::CExerciseLevelSelectMenu& Menu() {
        return *Object("LevelSelectMenu").GetComponent<sansu::CExerciseLevelSelectMenu>();
    }
    StandInMode& Mode(const std::string& object) { return *Object(object).GetComponent<StandInMode>(); }
    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* object = runtime().Find(name);
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    eng::GameObject& Page(int page) { return *Object("LevelSelectMenuSliderList").Child(page - 1); }
    eng::GameObject& LockIcon(int page) { return *Page(page).Child(0)->Child(0); }
    eng::GameObject& ModePanel(int index) { return *Object("Canvas").Child(index); }
    int ScreenMode() { return Controller().m_nScreenModeNumber; }
    bool SceneLock() { return Controller().m_bIsAnimation; }

    void ClearLevel(int level) { m_app.prefs().SetInt(sansu::LevelClearedKey(m_row->topic, m_row->content, level), 1); }
    void ClearAllLevels() {
        for (int level = 1; level <= m_row->LevelCount(); ++level) ClearLevel(level);
    }
    int Pref(const std::string& key) { return m_app.prefs().GetInt(key, -1); }
    std::string LevelKey(int level) const { return sansu::LevelClearedKey(m_row->topic, m_row->content, level); }
    std::string StarKey(int level) const { return sansu::StarCountKey(m_row->topic, m_row->content, level); }

    // The clips played from now on.
    void MarkSounds() { m_soundMark = m_app.audio().Plays().size(); }
    std::vector<std::string> SoundsSinceMark() {
        std::vector<std::string> clips;
        const auto plays = m_app.audio().Plays();
        for (size_t i = m_soundMark; i < plays.size(); ++i) clips.push_back(plays[i].clip);
        return clips;
    }

    // Taps a button (press in one frame, release in the next) and expects the tap to reach it.
    void Tap(const std::string& name) {
        const double pressAt = Time() + eng::HeadlessApp::kFrame;
        EXPECT_TRUE(m_app.Tap(name)) << name << " could not be tapped";
        m_lastPress = pressAt;
    }
    // The back key, acted on in the next frame.
    void Back() {
        m_app.Back();
        m_lastPress = Time();
    }
    // From the level-select menu: slides to `page` and starts it; waits for the slide up.
    void StartLevelOnPage(int page) {
        while (Menu().m_nSelectMenu < page) {
            Tap("NextButton");
            WaitAfterPress(0.7);
        }
        while (Menu().m_nSelectMenu > page) {
            Tap("PrevButton");
            WaitAfterPress(0.7);
        }
        Tap("StartButton");
        WaitAfterPress(0.7);
    }
    // Back from a level to the menu by the on-screen button; waits until the menu is down.
    void ReturnToMenu() {
        Tap("ModeModoruButton");
        WaitAfterPress(0.6);
    }

    double Time() const { return m_app.Time(); }

private:
    static eng::HeadlessOptions MakeOptions(const testsupport::FixtureAssets& assets) {
        eng::HeadlessOptions options;
        options.assetsDir = assets.Dir();
        options.registry = FrameTestRegistry();
        return options;
    }

    const sansu::ExerciseSceneRow* m_row;
    testsupport::FixtureAssets m_assets;
    eng::HeadlessApp m_app;
    size_t m_soundMark = 0;
    double m_entryTime = 0;
    double m_lastPress = 0;
};

inline bool Hidden(const eng::GameObject& object) { return object.transform().localScale().x == 0; }
inline bool Shown(const eng::GameObject& object) { return object.transform().localScale() == eng::Vec3::One(); }

} // namespace frametest
