#pragma once
// The digit tracing scene "Menu1_2ContentsScene" run headless: enter it, start a level,
// and drag the star through the real input (press, moves, release) from checkpoint to
// checkpoint of the digit template the level put under the mode's holder.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "contents/contents_fixture.h"
#include "contents/numbers/digit_template.h"
#include "contents/numbers/menu1_2_touch_star.h"
#include "contents/numbers/menu1_2_tracing_mode.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tracingtest {

constexpr const char* kScene = "Menu1_2ContentsScene";
constexpr double kFrame = eng::HeadlessApp::kFrame;
// Drags move this far per frame: well below a checkpoint's length.
constexpr float kDragSpeed = 300.0f;

namespace parts = sansu::digit_template;

inline int DigitOfLevel(int level) { return level % 10; }

class TracingScene : public contentstest::ContentsScene {
public:
    explicit TracingScene(uint64_t seed = 1) : ContentsScene(kScene, seed) {}

    // Opens the levels below `level` (their cleared keys), enters and starts the level.
    void EnterLevel(int level) {
        for (int open = 1; open < level; ++open) SetPref("Menu1_2_" + std::to_string(open) + "_Unlock", 1);
        Enter();
        StartLevel(level);
        // The digit's pop-in and the star's grow-in are over.
        app().Wait(0.5f);
    }

    sansu::CMenu1_2ContentsSceneEasyMode& Mode() {
        return *Object("EasyMode").GetComponent<sansu::CMenu1_2ContentsSceneEasyMode>();
    }
    sansu::CMenu1_2ContentsSceneEasyModeButton& Star() {
        return *Object("TouchStar").GetComponent<sansu::CMenu1_2ContentsSceneEasyModeButton>();
    }
    eng::GameObject& StarObject() { return Object("TouchStar"); }
    eng::GameObject& Digit() {
        eng::GameObject* digit = Star().m_WritePracticeObj.Get();
        if (!digit) throw std::runtime_error("no digit template");
        return *digit;
    }
    eng::GameObject& Holder() { return *Object("EasyMode").Child(1); }
    int StrokeCount() { return parts::StrokeCount(Digit()); }
    int CheckpointCount(int stroke) { return parts::CheckpointCount(*parts::Stroke(Digit(), stroke)); }
    eng::GameObject& Checkpoint(int stroke, int c) { return *parts::Checkpoint(*parts::Stroke(Digit(), stroke), c); }
    eng::Vec2 At(int stroke, int c) {
        const eng::Vec3 p = Checkpoint(stroke, c).transform().position();
        return {p.x, p.y};
    }
    eng::Vec2 StarAt() {
        const eng::Vec3 p = StarObject().transform().position();
        return {p.x, p.y};
    }
    bool StarNear(eng::Vec2 point, float tolerance = 1.0f) {
        const eng::Vec2 star = StarAt();
        return std::hypot(star.x - point.x, star.y - point.y) <= tolerance;
    }

    // Every ink image of the checkpoint at full alpha / at alpha 0.
    bool Inked(int stroke, int c) { return InkAlpha(stroke, c, 1.0f); }
    bool Uninked(int stroke, int c) { return InkAlpha(stroke, c, 0.0f); }
    bool MarkerShown(int stroke, int c) { return contentstest::Shown(*parts::Marker(Checkpoint(stroke, c))); }
    bool MarkerHidden(int stroke, int c) { return contentstest::Hidden(*parts::Marker(Checkpoint(stroke, c))); }
    // No ink anywhere in the stroke.
    bool StrokeUninked(int stroke) {
        for (int c = 0; c < CheckpointCount(stroke); ++c)
            if (!Uninked(stroke, c)) return false;
        return true;
    }
    bool StrokeInked(int stroke) {
        for (int c = 0; c < CheckpointCount(stroke); ++c)
            if (!Inked(stroke, c)) return false;
        return true;
    }

    // Press, one move per frame, release: HeadlessApp::Drag at the fixture's speed.
    void Drag(eng::Vec2 from, eng::Vec2 to) {
        const float distance = std::hypot(to.x - from.x, to.y - from.y);
        app().Drag(from, to, std::max(0.1f, distance / kDragSpeed));
    }
    // One drag from checkpoint `from` to checkpoint `to` of the stroke through the ones
    // between, lifting the finger nowhere.
    void DragThrough(int stroke, int from, int to) {
        app().Press(At(stroke, from));
        for (int c = from; c < to; ++c) MoveAlong(At(stroke, c), At(stroke, c + 1));
        app().Release(At(stroke, to));
    }
    // Moves (pointer held) from a to b at the fixture's speed.
    void MoveAlong(eng::Vec2 a, eng::Vec2 b) {
        const float distance = std::hypot(b.x - a.x, b.y - a.y);
        const int frames = std::max(1, static_cast<int>(std::ceil(distance / kDragSpeed / kFrame)));
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            app().MoveTo({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    // A stroke traced checkpoint by checkpoint, lifting the finger on each one.
    void TraceStrokeByDrags(int stroke) {
        for (int c = 0; c + 1 < CheckpointCount(stroke); ++c) Drag(At(stroke, c), At(stroke, c + 1));
    }
    // The whole digit, one drag per checkpoint step; waits for the next stroke's start.
    void TraceDigit() {
        for (int stroke = 0; stroke < StrokeCount(); ++stroke) {
            TraceStrokeByDrags(stroke);
            app().Wait(0.35f); // the next stroke, or the digit again, is set up 0.1 s later
        }
    }
    // Closes the congratulation dialog and waits for it to be gone.
    void CloseDialog() {
        EXPECT_TRUE(app().Tap("CloseButton"));
        app().Wait(0.8f);
    }

    int StoredStars(int level) { return Pref("Menu1_2_" + std::to_string(level) + "_Unlock_Count"); }
    // The congratulation dialog's message is this text.
    bool DialogSays(const std::string& text) {
        eng::GameObject* message = Object("CongratulationDialog").ResolvePath("#1/#1");
        auto* field = message ? message->GetComponent<eng::Text>() : nullptr;
        return field && field->text() == text;
    }

private:
    bool InkAlpha(int stroke, int c, float alpha) {
        const std::vector<eng::Image*> inks = parts::Inks(Checkpoint(stroke, c));
        if (inks.empty()) return false;
        for (eng::Image* ink : inks)
            if (std::fabs(ink->color().a - alpha) > 1e-3f) return false;
        return true;
    }
};

} // namespace tracingtest
