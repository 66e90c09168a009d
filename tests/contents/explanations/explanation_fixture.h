#pragma once
// A headless app on a real explanation scene with the game registry: enter it, follow its
// times from the moment the cover has gone, press its buttons through the real hit test,
// and read the progress, the star row, the dialog and the sounds. Also the timeline tables
// of the families and a runner that checks a table against the screen objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "contents/common/explanation_button.h"
#include "contents/common/explanation_mode.h"
#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/headless/headless_app.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/exercise_event_script.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/line_list.h"
#include "shell/unlock_state_manager.h"
#include "support/game_app.h"

namespace explanationtest {

constexpr double kFrame = eng::HeadlessApp::kFrame;
// Step times are checked to within two frames.
constexpr double kSlack = 2 * kFrame;

struct SceneOptions {
    uint64_t seed = 1;
    eng::Vec2 screenPixels = eng::kReferenceResolution;
};

class ExplanationScene {
public:
    explicit ExplanationScene(std::string sceneName, SceneOptions options = {})
        : m_scene(std::move(sceneName)), m_app(Options(options)) {}

    eng::HeadlessApp& app() { return m_app; }
    eng::Runtime& runtime() { return m_app.runtime(); }
    void SetPref(const std::string& key, int value) { m_app.prefs().SetInt(key, value); }
    int Pref(const std::string& key) { return m_app.prefs().GetInt(key, -1); }

    // Loads the scene; it starts with the first frame, and the cover has gone 1 s later.
    void Load() {
        ASSERT_TRUE(m_app.LoadScene(m_scene));
        m_app.Frame();
        m_entry = Time();
    }
    // Loads the scene and waits until the explanation mode has been started.
    void Enter() {
        Load();
        WaitUntil(RevealEnd());
    }
    double RevealEnd() const { return m_entry + 1.0; }
    // Page 1's timeline starts 1 s after the mode.
    double FirstPageStart() const { return RevealEnd() + 1.0; }

    double Time() const { return m_app.Time(); }
    void WaitUntil(double time) {
        while (Time() < time - 1e-6) m_app.Frame();
    }

    eng::GameObject& Object(const std::string& name) {
        eng::GameObject* object = runtime().Find(name);
        if (!object) throw std::runtime_error("no object " + name);
        return *object;
    }
    eng::GameObject& ModeObject() { return Object("EasyMode"); }
    sansu::CExplanationMode& Mode() { return *ModeObject().GetComponent<sansu::CExplanationMode>(); }
    // An object below the mode object by child path ("#0/#2").
    eng::GameObject& At(const std::string& path) {
        eng::GameObject* object = ModeObject().ResolvePath(path);
        if (!object) throw std::runtime_error("EasyMode has no child " + path);
        return *object;
    }
    eng::GameObject& Page(int page) { return At("#" + std::to_string(page - 1)); }
    // A button of a page by name (number tiles repeat their names across pages).
    eng::GameObject& OnPage(int page, const std::string& name) {
        eng::GameObject* object = Page(page).FindInSubtree(name);
        if (!object) throw std::runtime_error("page " + std::to_string(page) + " has no " + name);
        return *object;
    }

    // Presses and releases on the object's centre; true when the hit test reaches it. The
    // press is acted on in the next frame, whose time is kept as the press time.
    bool Tap(eng::GameObject& object) {
        const eng::Vec2 centre = m_app.CentreOf(object);
        eng::GameObject* hit = runtime().input().HitTest(m_app.ToPixel(centre));
        bool reached = false;
        for (eng::GameObject* o = hit; o && !reached; o = o->parent()) reached = o == &object;
        m_lastPress = Time() + kFrame;
        m_app.TapAt(centre);
        return reached;
    }
    // A tap that must reach the object; waits for its action (0.2 s after the press).
    void Press(eng::GameObject& object) {
        EXPECT_TRUE(Tap(object)) << object.name() << " could not be tapped";
        WaitUntil(m_lastPress + 0.2 + kFrame);
    }
    void Press(const std::string& name) { Press(Object(name)); }
    double LastPress() const { return m_lastPress; }
    // When the action of the last press ran.
    double LastAction() const { return m_lastPress + 0.2; }
    void Back() {
        m_lastPress = Time() + kFrame;
        m_app.Back();
    }

    sansu::CExerciseEventScript& Controller() {
        return *Object("EventScript").GetComponent<sansu::CExerciseEventScript>();
    }
    bool Leaving() { return Controller().IsLeaving(); }
    sansu::CUnlockStateManager& Store() { return *sansu::CUnlockStateManager::Instance(); }
    bool DialogOpen() {
        return Object("CongratulationDialog").GetComponent<sansu::CCongratulationDialogManager>()->m_bDialogShow;
    }
    bool DialogSays(const std::string& text) { return SubtreeHasText(Object("CongratulationDialog"), text); }
    int ShownStars() {
        int shown = 0;
        eng::GameObject& row = Object("StarUnlockManager");
        for (int slot = 0; slot < 5; ++slot) shown += row.Child(slot)->Child(0)->transform().localScale().x > 0;
        return shown;
    }
    bool Drawing() { return sansu::CLineList::Instance()->IsDrawing(); }

    // The clips played from now on.
    void MarkSounds() { m_soundMark = m_app.audio().Plays().size(); }
    std::vector<std::string> SoundsSinceMark() {
        std::vector<std::string> clips;
        const auto plays = m_app.audio().Plays();
        for (size_t i = m_soundMark; i < plays.size(); ++i) clips.push_back(plays[i].clip);
        return clips;
    }
    int CountSince(const std::string& clip) {
        const auto clips = SoundsSinceMark();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }

    static bool SubtreeHasText(const eng::GameObject& object, const std::string& text) {
        if (auto* field = object.GetComponent<eng::Text>(); field && field->text() == text) return true;
        for (const auto& child : object.Children())
            if (SubtreeHasText(*child, text)) return true;
        return false;
    }

private:
    static eng::HeadlessOptions Options(const SceneOptions& scene) {
        eng::HeadlessOptions options;
        options.seed = scene.seed;
        options.screenPixels = scene.screenPixels;
        return testsupport::GameOptions(std::move(options));
    }

    std::string m_scene;
    eng::HeadlessApp m_app;
    double m_entry = 0;
    double m_lastPress = 0;
    size_t m_soundMark = 0;
};

inline bool Shown(const eng::GameObject& object) { return object.transform().localScale() == eng::Vec3::One(); }
inline bool Hidden(const eng::GameObject& object) { return object.transform().localScale().x == 0; }

// --- timeline tables ---------------------------------------------------------------------

// What a step changes, read off its object.
enum class Probe { Scale, GroupAlpha, TextAlpha, Text, LocalX, WorldX };

struct TimedStep {
    std::string path; // below the mode object
    Probe probe;
    double after;     // from the start of the timeline
    double over;
    float end = 0;            // the value at the end (Scale, alphas, positions)
    const char* text = "";    // the text at the end (Text)
    bool relative = false;    // `end` is added to the value at the start
};

inline float Read(eng::GameObject& object, Probe probe) {
    switch (probe) {
    case Probe::Scale: return object.transform().localScale().x;
    case Probe::GroupAlpha: return object.GetComponent<eng::CanvasGroup>()->alpha();
    case Probe::TextAlpha: return object.GetComponent<eng::Text>()->color().a;
    case Probe::LocalX: return object.transform().localPosition().x;
    case Probe::WorldX: return object.transform().position().x;
    case Probe::Text: return static_cast<float>(object.GetComponent<eng::Text>()->text().size());
    }
    return 0;
}

inline const char* ProbeName(Probe probe) {
    switch (probe) {
    case Probe::Scale: return "scale";
    case Probe::GroupAlpha: return "group alpha";
    case Probe::TextAlpha: return "text alpha";
    case Probe::Text: return "text";
    case Probe::LocalX: return "local x";
    case Probe::WorldX: return "world x";
    }
    return "?";
}

// Checks a timeline that started at `start` (the moment its step set up its tweens):
// every step's object keeps the value it had at the start until just before `after`, has
// begun to change just after it, and holds its end value once `after + over` is past.
// Runs the app's frames from now on; `start` is at most now.
inline void ExpectTimeline(ExplanationScene& scene, double start, const std::vector<TimedStep>& steps) {
    struct Sample {
        double time;
        size_t step;
        enum { Before, Begun, Done } kind;
    };
    std::vector<float> initial;
    std::vector<std::string> initialText;
    std::vector<Sample> samples;
    for (size_t i = 0; i < steps.size(); ++i) {
        eng::GameObject& object = scene.At(steps[i].path);
        initial.push_back(Read(object, steps[i].probe));
        initialText.push_back(steps[i].probe == Probe::Text ? object.GetComponent<eng::Text>()->text() : "");
        if (steps[i].after >= kSlack) samples.push_back({start + steps[i].after - kSlack, i, Sample::Before});
        // A typed text shows its first character only after a little of its time.
        const double begun = steps[i].probe == Probe::Text ? std::max(kSlack, steps[i].over * 0.1) : kSlack;
        samples.push_back({start + steps[i].after + begun, i, Sample::Begun});
        samples.push_back({start + steps[i].after + steps[i].over + kSlack, i, Sample::Done});
    }
    std::stable_sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.time < b.time; });
    for (const Sample& sample : samples) {
        scene.WaitUntil(sample.time);
        const TimedStep& step = steps[sample.step];
        eng::GameObject& object = scene.At(step.path);
        SCOPED_TRACE(step.path + " " + ProbeName(step.probe) + " after " + std::to_string(step.after));
        const float value = Read(object, step.probe);
        switch (sample.kind) {
        case Sample::Before:
            if (step.probe == Probe::Text)
                EXPECT_EQ(object.GetComponent<eng::Text>()->text(), initialText[sample.step]) << "changed too early";
            else
                EXPECT_NEAR(value, initial[sample.step], 1e-4f) << "changed too early";
            break;
        case Sample::Begun:
            EXPECT_GT(std::fabs(value - initial[sample.step]), 1e-6f) << "has not begun";
            break;
        case Sample::Done:
            if (step.probe == Probe::Text)
                EXPECT_EQ(object.GetComponent<eng::Text>()->text(), step.text);
            else
                EXPECT_NEAR(value, step.end + (step.relative ? initial[sample.step] : 0.0f), 1e-3f)
                    << "not at its end value";
            break;
        }
    }
}

// The last time a table needs.
inline double EndOf(const std::vector<TimedStep>& steps) {
    double end = 0;
    for (const TimedStep& step : steps) end = std::max(end, step.after + step.over);
    return end;
}

} // namespace explanationtest
