#pragma once
// The timelines of the explanations of 4_1 and 6_1 as tables: each step's object (a child
// path below "EasyMode"), what it changes, when it starts and how long it runs, from the
// start of its page or of its demonstration.
#include <string>
#include <vector>

#include "explanation_fixture.h"

namespace explanationtest {

inline constexpr const char* kBoxesSentence =
    "ブロックが <color=#ff0000>2こ</color> 入って いる はこと <color=#0000ff>１こ</color> はいって いる はこが "
    "あります この はこを あわせると";
inline constexpr const char* kCounterWordSentence = "ものを かぞえる たんいは いろいろ あります。";
inline constexpr const char* kApplesSentence =
    "りんごが <color=#ff0000>3こ</color> あります。 そのなか の <color=#aa00aa>1こ</color>を たべました。 "
    "りんごの のこりは いくつ？";
inline constexpr const char* kCowsSentence =
    "うしが <color=#ff3300>5とう</color> います。 そのなか の <color=#0000ff>2とう</color>が にげました。 "
    "うしの のこりは いくつ？";

// --- 4_1 ---------------------------------------------------------------------------------

inline std::vector<TimedStep> Page1Of4_1() {
    return {{"#0/#0", Probe::Text, 0, 5, 0, kBoxesSentence},
            {"#0/#1", Probe::GroupAlpha, 6, 1, 1},
            {"#0/#2", Probe::Scale, 7, 0.4, 1}};
}

inline std::vector<TimedStep> DemonstrationOf4_1() {
    return {{"#0/#2", Probe::Scale, 0, 0.1, 0},       {"#0/#1/#0", Probe::LocalX, 0, 1, -80},
            {"#0/#1/#1", Probe::LocalX, 0.2, 1, 0},    {"#0/#1/#3", Probe::LocalX, 1.5, 1, 80},
            {"#0/#1/#2", Probe::Scale, 3, 0.2, 0},     {"#0/#1", Probe::LocalX, 3.5, 0.5, 0},
            {"#0/#3", Probe::GroupAlpha, 5, 0.5, 1},   {"#0/#4", Probe::GroupAlpha, 6, 0.5, 1},
            {"#0/#5", Probe::Scale, 7, 0.3, 1}};
}

// Pages 2 and 3: one timeline on each page's children; the button comes at 10 s on page 2
// and at 10.5 s on page 3.
inline std::vector<TimedStep> CounterWordPageOf4_1(int page) {
    const std::string p = "#" + std::to_string(page - 1) + "/#";
    return {{p + "0", Probe::TextAlpha, 0, 1, 1},
            {p + "1", Probe::Text, 1, 4, 0, kCounterWordSentence},
            {p + "2", Probe::Scale, 6, 0.5, 1},
            {p + "3", Probe::Scale, 7, 0.5, 1},
            {p + "4", Probe::Scale, 8, 0.5, 1},
            {p + "5", Probe::Scale, 9, 0.5, 1},
            {p + "6", Probe::Scale, page == 2 ? 10 : 10.5, 0.3, 1}};
}

// --- 6_1 ---------------------------------------------------------------------------------

inline std::vector<TimedStep> WordProblemPageOf6_1(int page) {
    if (page == 1)
        return {{"#0/#0", Probe::Text, 0, 5, 0, kApplesSentence},
                {"#0/#1", Probe::GroupAlpha, 6, 1, 1},
                {"#0/#2", Probe::Scale, 7, 0.4, 1}};
    return {{"#1/#0", Probe::Text, 0, 5, 0, kCowsSentence},
            {"#1/#1", Probe::GroupAlpha, 6, 1, 1},
            {"#1/#2", Probe::Scale, 7, 0.4, 1}};
}

inline std::vector<TimedStep> Demonstration1Of6_1() {
    return {{"#0/#2", Probe::Scale, 0, 0.2, 0},       {"#0/#1/#2", Probe::Scale, 0, 0.5, 0},
            {"#0/#1/#1", Probe::LocalX, 1, 0.5, 60},   {"#0/#1/#0", Probe::LocalX, 1.2, 0.5, -60},
            {"#0/#3", Probe::GroupAlpha, 2.5, 0.5, 1}, {"#0/#4", Probe::GroupAlpha, 3.5, 0.5, 1},
            {"#0/#5", Probe::Scale, 4, 0.3, 1}};
}

inline std::vector<TimedStep> Demonstration2Of6_1() {
    return {{"#1/#2", Probe::Scale, 0, 0.2, 0},
            {"#1/#1/#4", Probe::WorldX, 0, 0.5, 500, "", true},
            {"#1/#1/#4", Probe::Scale, 0.5, 0.2, 0},
            {"#1/#1/#3", Probe::WorldX, 0.2, 0.5, 500, "", true},
            {"#1/#1/#3", Probe::Scale, 0.7, 0.2, 0},
            {"#1/#1/#2", Probe::LocalX, 1, 0.5, 110},
            {"#1/#1/#1", Probe::LocalX, 1.2, 0.5, 0},
            {"#1/#1/#0", Probe::LocalX, 1.4, 0.5, -110},
            {"#1/#3", Probe::GroupAlpha, 2.5, 0.5, 1},
            {"#1/#4", Probe::GroupAlpha, 3.5, 0.5, 1},
            {"#1/#5", Probe::Scale, 4, 0.3, 1}};
}

} // namespace explanationtest

namespace explanationtest {

// --- the way through each explanation ----------------------------------------------------

// 4_1 from the end of the reveal to page 3; returns the time page 3's timeline started.
inline double Play4_1ToPage3(ExplanationScene& scene) {
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton"));
    scene.WaitUntil(scene.LastAction() + 7.4);
    scene.Press(scene.OnPage(1, "NextButton1"));
    scene.WaitUntil(scene.LastAction() + 0.5 + 10.4);
    scene.Press(scene.OnPage(2, "NextButton2"));
    return scene.LastAction() + 0.5;
}

// 6_1 from the end of the reveal to the press of page 2's demonstration; returns the time
// of its action.
inline double Play6_1ToDemonstration2(ExplanationScene& scene) {
    scene.WaitUntil(scene.FirstPageStart() + 7.5);
    scene.Press(scene.OnPage(1, "AwaseruButton1"));
    scene.WaitUntil(scene.LastAction() + 4.4);
    scene.Press(scene.OnPage(1, "NextButton1"));
    scene.WaitUntil(scene.LastAction() + 0.5 + 7.5);
    scene.Press(scene.OnPage(2, "AwaseruButton2"));
    return scene.LastAction();
}

} // namespace explanationtest
