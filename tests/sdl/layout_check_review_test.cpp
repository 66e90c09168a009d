// The layout check's own eyes: a small fixture frame for each fault it must see, and one
// that is laid out right, so that a check that saw nothing would fail here first.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdl/layout_check/layout_run.h"

namespace {

using eng::Color;
using eng::GameObject;
using layoutcheck::LayoutRun;

// Every row is handed to the same test body. `build` runs once the canvas and its background exist
// and before the single frame that is looked at, so a row adds only the objects it is about.
struct FaultCase {
    const char* label;
    const char* problem; // a part of the finding, or "" when there must be none
    void (*build)(eng::Runtime& runtime, GameObject& canvas);
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.label; }

// Makes a child of `parent`, so `at` counts from the parent and not from the screen. The object
// comes back by reference so that callers can add their components to it at once.
GameObject& Place(eng::Runtime& runtime, GameObject& parent, const char* name, eng::Vec2 at, eng::Vec2 size) {
    GameObject& object = runtime.CreateObject(name, &parent);
    object.transform().SetLocalPosition({at.x, at.y, 0});
    object.transform().SetSize(size);
    return object;
}

// Image and Button share one object, so `at` and `size` alone decide what the fingertip and
// canvas-edge rows show.
void AddButton(eng::Runtime& runtime, GameObject& canvas, eng::Vec2 at, eng::Vec2 size) {
    GameObject& button = Place(runtime, canvas, "Button", at, size);
    button.AddComponent<eng::Image>()->SetColor(Color::FromBytes(40, 120, 40));
    button.AddComponent<eng::Button>();
}

// The rows keep the font size at 40 and vary the box. A full-width character is about as wide as
// the font size, so a box 200 wide takes about five in a line: the 13 characters of the overflow
// row need several lines, while 50 units of height hold one. At 130 wide, the six characters of
// チョコレート must split, and the height of 300 leaves only that split to find.
void AddText(eng::Runtime& runtime, GameObject& canvas, const std::string& text, eng::Vec2 size, Color color,
             int fontSize = 40) {
    auto* t = Place(runtime, canvas, "Label", {0, 0}, size).AddComponent<eng::Text>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
}

const Color kInk = Color::FromBytes(51, 51, 51);

// An hour number of the clock explanation, its colour faded to `alpha`.
void AddClockNumber(eng::Runtime& runtime, GameObject& canvas, float alpha) {
    // `parent` moves one step down on each pass, so the number ends up at
    // EasyMode/ClockPage/Clock/Numbers/3 below the canvas.
    GameObject* parent = &canvas;
    for (const char* name : {"EasyMode", "ClockPage", "Clock", "Numbers"}) parent = &Place(runtime, *parent, name, {0, 0}, {100, 100});
    auto* t = Place(runtime, *parent, "3", {0, 0}, {100, 100}).AddComponent<eng::Text>();
    t->SetText("3");
    t->SetFontSize(52);
    // The cast cuts off the fraction: 0.3 becomes 76 of 255 and 0.45 becomes 114, and the accepted
    // fade must lie between the two.
    t->SetColor(Color::FromBytes(5, 69, 99, static_cast<int>(alpha * 255)));
}

// Rows with an empty problem guard against false alarms, the others against blindness. In the
// canvas-edge row a button 120 wide sits at x 300: measured from the middle it ends at 360, which
// is 15 short of half the 750-wide background.
const FaultCase kFaults[] = {
    {"a button and a text laid out right", "",
     [](eng::Runtime& r, GameObject& c) {
         // At y -300 and 100 high the button stays well away from the text around y 0, so this row
         // gives no cause for a finding.
         AddButton(r, c, {0, -300}, {200, 100});
         AddText(r, c, "りんごが 3こ", {400, 80}, kInk);
     }},
    {"a button smaller than a fingertip", "smaller than a fingertip",
     [](eng::Runtime& r, GameObject& c) { AddButton(r, c, {0, 0}, {80, 120}); }},
    {"a button at the canvas edge", "from the canvas edge",
     [](eng::Runtime& r, GameObject& c) { AddButton(r, c, {300, 0}, {120, 120}); }},
    {"a text taller than its box", "overflows its box",
     [](eng::Runtime& r, GameObject& c) { AddText(r, c, "りんごが みっつ あります", {200, 50}, kInk); }},
    {"a word broken in two", "breaks inside a word",
     [](eng::Runtime& r, GameObject& c) { AddText(r, c, "チョコレート", {130, 300}, kInk); }},
    {"a break the text does not have", "breaks where its text has no break",
     [](eng::Runtime& r, GameObject& c) { AddText(r, c, "りんごが みっつ あります\r\nどうぞ", {300, 300}, kInk); }},
    {"the hour numbers at the fade the explanation gives them", "",
     [](eng::Runtime& r, GameObject& c) { AddClockNumber(r, c, 0.3f); }},
    {"the hour numbers faded less than that", "stands out",
     [](eng::Runtime& r, GameObject& c) { AddClockNumber(r, c, 0.45f); }},
    {"pale text on white", "stands out",
     [](eng::Runtime& r, GameObject& c) { AddText(r, c, "りんご", {400, 80}, Color::FromBytes(170, 170, 170)); }},
};

class FrameReviewTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FrameReviewTest, SeesTheFault) {
    const FaultCase& c = GetParam();
    auto run = LayoutRun::Start(1);
    ASSERT_TRUE(run);
    eng::Runtime& runtime = run->app().runtime();
    GameObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::CanvasScaler>();
    Place(runtime, canvas, "Background", {0, 0}, {750, 1334}).AddComponent<eng::Image>();
    c.build(runtime, canvas);
    // The objects were only just made; one frame has to run before there is a picture to look at.
    run->app().Frame();
    run->Look("fixture");
    std::string report;
    for (const std::string& line : run->Report()) report += line + "\n";
    // A clean row must give a wholly empty report. A faulty row needs its own finding somewhere in
    // the joined lines and may have others beside it.
    if (std::string(c.problem).empty()) EXPECT_EQ(report, "");
    else EXPECT_NE(report.find(c.problem), std::string::npos) << report;
}

// GoogleTest takes only letters, digits and underscores in these names and refuses duplicates, so
// two labels must still differ once their other characters have become underscores.
INSTANTIATE_TEST_SUITE_P(Faults, FrameReviewTest, ::testing::ValuesIn(kFaults), [](const auto& info) {
    std::string name = info.param.label;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

} // namespace
