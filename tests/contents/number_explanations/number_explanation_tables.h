#pragma once
// The timelines of the explanations 1_1, 2_1 and 8_1 as tables (each step's object below
// "EasyMode", what it changes, when it starts and how long it runs, from the start of its
// page), the numbers each one speaks, and the way through each explanation.
#include <string>
#include <utility>
#include <vector>

#include "contents/explanations/explanation_fixture.h"

namespace numberexplanationtest {

using explanationtest::ExplanationScene;
using explanationtest::kFrame;
using explanationtest::kSlack;
using explanationtest::Probe;
using explanationtest::TimedStep;

inline std::string ChildOf(int page, const std::string& path) { return "#" + std::to_string(page - 1) + "/" + path; }

// --- 1_1 ---------------------------------------------------------------------------------

inline std::vector<TimedStep> Page1Of1_1() {
    const double after[] = {0, 1, 2, 3, 4, 6, 8, 9, 10};
    const double over[] = {0.5, 0.5, 0.5, 0.5, 0.3, 0.3, 0.3, 0.3, 0.3};
    std::vector<TimedStep> steps;
    for (int child = 0; child < 9; ++child)
        steps.push_back({ChildOf(1, "#" + std::to_string(child)), Probe::Scale, after[child], over[child], 1});
    return steps;
}

// Pages 2 and 3: five numbers a second apart, then the page's button at 5 s.
inline std::vector<TimedStep> NumberPageOf1_1(int page) {
    std::vector<TimedStep> steps;
    for (int child = 0; child <= 5; ++child)
        steps.push_back({ChildOf(page, "#" + std::to_string(child)), Probe::Scale, double(child), 0.5, 1});
    return steps;
}

// --- 2_1 ---------------------------------------------------------------------------------

inline std::string LabelOf2_1(int page, int item, int label) {
    return ChildOf(page, "#2/#" + std::to_string(item) + "/#" + std::to_string(label));
}

// One timeline, on each page's own children. The line's image fade (child 1) has no probe
// here; the tests read it themselves.
inline std::vector<TimedStep> OrderPageOf2_1(int page) {
    std::vector<TimedStep> steps{{ChildOf(page, "#0"), Probe::GroupAlpha, 0, 1, 1}};
    for (int item = 0; item < 4; ++item)
        steps.push_back({ChildOf(page, "#2/#" + std::to_string(item)), Probe::Scale, 2 + 0.2 * item, 0.3, 1});
    steps.push_back({ChildOf(page, "#3"), Probe::Scale, 4, 0.5, 1});
    for (int item = 0; item < 4; ++item) steps.push_back({LabelOf2_1(page, item, 0), Probe::Scale, 5.0 + item, 0.5, 1});
    steps.push_back({ChildOf(page, "#4"), Probe::Scale, 9, 0.5, 1});
    for (int step = 0; step < 4; ++step) steps.push_back({LabelOf2_1(page, 3 - step, 1), Probe::Scale, 10.0 + step, 0.5, 1});
    steps.push_back({ChildOf(page, "#5"), Probe::Scale, 13.5, 0.3, 1});
    return steps;
}

// --- 8_1 ---------------------------------------------------------------------------------

inline constexpr const char* kTenSentence = "1 が <color=#FF9900FF>10</color> こ あつまる と";
inline constexpr const char* kFifteenSentence =
    "1が <color=#0000ff>10</color> こと 1が <color=#0000ff>５</color>こ あつまる と";

inline std::vector<TimedStep> PageOf8_1() {
    std::vector<TimedStep> steps{{"#0/#0", Probe::TextAlpha, 0, 1, 1},
                                 {"#0/#1", Probe::Scale, 1, 0.5, 1},
                                 {"#0/#1/#0", Probe::Text, 1.5, 2, 0, kTenSentence}};
    for (int i = 0; i < 10; ++i) steps.push_back({"#0/#1/#3/#" + std::to_string(i), Probe::Scale, 4.5 + 0.08 * i, 0.1, 1});
    steps.push_back({"#0/#1/#1", Probe::TextAlpha, 6.5, 0.5, 1});
    steps.push_back({"#0/#1/#2", Probe::TextAlpha, 7.5, 0.5, 1});
    steps.push_back({"#0/#2", Probe::Scale, 9, 0.5, 1});
    steps.push_back({"#0/#2/#0", Probe::Text, 10, 2, 0, kFifteenSentence});
    for (int i = 0; i < 10; ++i) steps.push_back({"#0/#2/#3/#" + std::to_string(i), Probe::Scale, 13 + 0.08 * i, 0.1, 1});
    for (int i = 0; i < 5; ++i) steps.push_back({"#0/#2/#4/#" + std::to_string(i), Probe::Scale, 15 + 0.08 * i, 0.1, 1});
    steps.push_back({"#0/#2/#1", Probe::TextAlpha, 17, 0.5, 1});
    steps.push_back({"#0/#2/#2", Probe::TextAlpha, 18, 0.5, 1});
    steps.push_back({"#0/#3", Probe::Scale, 19, 0.4, 1});
    return steps;
}

// --- spoken numbers ----------------------------------------------------------------------

struct Spoken {
    std::string clip;
    double at; // seconds after the moment given to SpokenSince
};

// The number clips ("Raw/7", "Raw/10_1") played from `start` on, with their times.
inline std::vector<Spoken> SpokenSince(ExplanationScene& scene, double start) {
    std::vector<Spoken> spoken;
    for (const eng::AudioEvent& play : scene.app().audio().Plays()) {
        if (play.time < start - 1e-6 || play.clip.size() < 5 || play.clip.rfind("Raw/", 0) != 0) continue;
        const char first = play.clip[4];
        if (first >= '0' && first <= '9') spoken.push_back({play.clip, play.time - start});
    }
    return spoken;
}

// Checks clips and times (to within two frames).
inline void ExpectSpoken(const std::vector<Spoken>& actual, const std::vector<Spoken>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].clip, expected[i].clip) << i;
        EXPECT_NEAR(actual[i].at, expected[i].at, kSlack) << expected[i].clip;
    }
}

// --- the way through ---------------------------------------------------------------------

// 1_1 from the end of the reveal to page 3; returns when page 3's timeline started.
inline double Play1_1ToPage3(ExplanationScene& scene) {
    scene.WaitUntil(scene.FirstPageStart() + 10.4);
    scene.Press(scene.OnPage(1, "NextButton1"));
    scene.WaitUntil(scene.LastAction() + 0.5 + 5.6);
    scene.Press(scene.OnPage(2, "NextButton2"));
    return scene.LastAction() + 0.5;
}

// 2_1 from the end of the reveal to page 3.
inline double Play2_1ToPage3(ExplanationScene& scene) {
    scene.WaitUntil(scene.FirstPageStart() + 13.9);
    scene.Press(scene.OnPage(1, "NextButton1"));
    scene.WaitUntil(scene.LastAction() + 0.5 + 13.9);
    scene.Press(scene.OnPage(2, "NextButton2"));
    return scene.LastAction() + 0.5;
}

} // namespace numberexplanationtest
