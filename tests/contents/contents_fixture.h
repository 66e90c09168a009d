#pragma once
// A headless app on a real exercise scene of the contents, with the game registry: enter
// the scene, start a level from the level menu, and press the mode panel's buttons through
// the real hit test. Objects of a panel are reached below its mode object, since every
// panel has keys and buttons of the same names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "contents/common/answer_mode.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "frame/exercise_event_script.h"
#include "frame/level_select_menu.h"
#include "shell/congratulation_dialog_manager.h"
#include "support/game_app.h"

namespace contentstest {

inline const char* ModeObjectOfLevel(int level) {
    static const char* names[] = {"EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode"};
    return names[level - 1];
}

class ContentsScene {
public:
    explicit ContentsScene(std::string sceneName, uint64_t seed = 1)
        : m_scene(std::move(sceneName)), m_app(Options(seed)) {}

    eng::HeadlessApp& app() { return m_app; }
    eng::Runtime& runtime() { return m_app.runtime(); }
    void SetPref(const std::string& key, int value) { m_app.prefs().SetInt(key, value); }
    int Pref(const std::string& key) { return m_app.prefs().GetInt(key, -1); }

    // Loads the scene and waits until the cover has gone and the level menu answers.
    void Enter() {
        ASSERT_TRUE(m_app.LoadScene(m_scene));
        m_app.Frame();
        m_app.Wait(1.05f);
    }
    // From the level menu: pages to the level and starts it; waits for the menu to go up.
    void StartLevel(int level) {
        auto* menu = Object("LevelSelectMenu").GetComponent<sansu::CExerciseLevelSelectMenu>();
        ASSERT_NE(menu, nullptr);
        while (menu->m_nSelectMenu < level) {
            EXPECT_TRUE(m_app.Tap("NextButton"));
            m_app.Wait(0.75f);
        }
        EXPECT_TRUE(m_app.Tap("StartButton"));
        m_app.Wait(0.75f);
        m_level = level;
    }
    // Back to the level menu by the back button; waits until the menu is down.
    void ReturnToMenu() {
        EXPECT_TRUE(m_app.Tap("ModeModoruButton"));
        m_app.Wait(0.65f);
    }

    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* object = runtime().Find(name);
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    eng::GameObject& Panel(int level = 0) { return Object(ModeObjectOfLevel(level ? level : m_level)); }
    sansu::CAnswerMode& Mode(int level = 0) { return *Panel(level).GetComponent<sansu::CAnswerMode>(); }
    eng::GameObject& Keypad() { return *Panel().Child(2); }
    eng::GameObject& Key(const std::string& name) { return *Keypad().FindChild(name); }
    eng::GameObject& CheckButton() { return *Panel().FindChild("KakuninnButton"); }
    eng::GameObject& NextButton() { return *Panel().Child(4); }
    eng::GameObject& Box(int index) { return *Panel().Child(3)->Child(index); }
    eng::Text& BoxText(int index) { return *Box(index).Child(0)->GetComponent<eng::Text>(); }
    eng::GameObject& CounterRow(int index) { return *Box(index).Child(1); }
    int ShownCounters(int index) {
        int shown = 0;
        for (const auto& image : CounterRow(index).Children()) shown += image->transform().localScale().x != 0;
        return shown;
    }
    int Number(int index) { return std::stoi(BoxText(index).text()); }
    const std::string& Entry() { return BoxText(2).text(); }

    // Presses and releases on the object's centre; true when the hit test reaches it
    // there (it is shown and nothing covers it).
    bool Tap(eng::GameObject& object) {
        const eng::Vec2 centre = m_app.CentreOf(object);
        eng::GameObject* hit = runtime().input().HitTest(m_app.ToPixel(centre));
        bool reached = false;
        for (eng::GameObject* o = hit; o && !reached; o = o->parent()) reached = o == &object;
        m_app.TapAt(centre);
        return reached;
    }
    // A tap and the wait for its action (0.2 s after the press).
    void Press(eng::GameObject& object) {
        EXPECT_TRUE(Tap(object)) << object.name() << " could not be tapped";
        m_app.Wait(0.25f);
    }
    void PressKey(int number) { Press(Key(std::to_string(number))); }
    void PressCheck() { Press(CheckButton()); }

    // The question read off the screen (left and right box texts) and its result.
    int ScreenAnswer(bool subtraction) { return subtraction ? Number(0) - Number(1) : Number(0) + Number(1); }
    // Types the right answer read off the screen and checks it; waits for the star.
    void AnswerRight(bool subtraction) {
        PressKey(ScreenAnswer(subtraction));
        PressCheck();
        m_app.Wait(1.4f);
    }
    // A wrong key for the question on the screen.
    int WrongKey(bool subtraction) { return ScreenAnswer(subtraction) == 9 ? 8 : 9; }

    bool SceneLock() { return Object("EventScript").GetComponent<sansu::CExerciseEventScript>()->m_bIsAnimation; }
    bool DialogOpen() {
        return Object("CongratulationDialog").GetComponent<sansu::CCongratulationDialogManager>()->m_bDialogShow;
    }
    // The message of the congratulation dialog.
    std::string DialogMessage() {
        eng::GameObject* message = Object("CongratulationDialog").FindInSubtree("Message");
        return message ? message->GetComponent<eng::Text>()->text() : "";
    }

    // The clips played from now on.
    void MarkSounds() { m_soundMark = m_app.audio().Plays().size(); }
    std::vector<std::string> SoundsSinceMark() {
        std::vector<std::string> clips;
        const auto plays = m_app.audio().Plays();
        for (size_t i = m_soundMark; i < plays.size(); ++i) clips.push_back(plays[i].clip);
        return clips;
    }
    int CountSince(const std::string& clip) {
        int count = 0;
        for (const auto& c : SoundsSinceMark()) count += c == clip;
        return count;
    }

private:
    static eng::HeadlessOptions Options(uint64_t seed) {
        eng::HeadlessOptions options;
        options.seed = seed;
        return testsupport::GameOptions(std::move(options));
    }

    std::string m_scene;
    eng::HeadlessApp m_app;
    int m_level = 1;
    size_t m_soundMark = 0;
};

inline bool Hidden(const eng::GameObject& object) { return object.transform().localScale().x == 0; }
inline bool Shown(const eng::GameObject& object) { return object.transform().localScale() == eng::Vec3::One(); }

} // namespace contentstest
