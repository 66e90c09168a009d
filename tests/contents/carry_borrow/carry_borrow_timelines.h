#pragma once
// The timelines of the explanations of carrying (11_1) and borrowing (12_1) as tables: each
// step's object (a child path below "EasyMode"), what it changes, when it starts and how
// long it runs, from the start of its page or of its demonstration. Steps that follow one
// another through completion callbacks may start up to a frame late per link; their times
// carry that frame, so the checks (two frames either side) still hold.
#include <string>
#include <vector>

#include "contents/explanations/explanation_fixture.h"

namespace carrytest {

using explanationtest::kFrame;
using explanationtest::Probe;
using explanationtest::TimedStep;

inline constexpr const char* kWords = "を ブロックで みると";
inline constexpr const char* kCarryResult1 =
    "<color=#0067C0FF>10</color> たす <color=#C21804FF>3</color> になり\r\n<color=#FF0000>13</color> になります";
inline constexpr const char* kCarryResult2 =
    "<color=#0067C0FF>2</color> たす <color=#C21804FF>10</color> になり\r\n<color=#FF0000>12</color> になります";
inline constexpr const char* kBorrowResult1 =
    "<color=#0067C0FF>13</color> ひく <color=#C21804FF>9</color> は\r\n<color=#FF0000>4</color> になります";
inline constexpr const char* kBorrowResult2 =
    "<color=#0067C0FF>12</color> ひく <color=#C21804FF>3</color> は\r\n<color=#FF0000>9</color> になります";

inline std::string PagePath(int page) { return "#" + std::to_string(page - 1); }

inline void AddGrowingBlocks(std::vector<TimedStep>& steps, const std::string& row, int count, double after) {
    for (int e = 0; e < count; ++e)
        steps.push_back({row + "/#" + std::to_string(e), Probe::Scale, after + 0.05 * e, 0.2, 1});
}

// --- 11_1 ---------------------------------------------------------------------------------

// Page 1 (9 + 4) from its start; page 2 (3 + 9) from the end of the page turn. Page 2's
// heading starts 0.5 s later than page 1's, and every step after the heading 1 s later.
inline std::vector<TimedStep> PageOf11_1(int page) {
    const std::string p = PagePath(page);
    const double h = page == 1 ? 0 : 0.5;
    const double t = page == 1 ? 0 : 1;
    std::vector<TimedStep> steps{
        {p + "/#0/#0", Probe::Text, h, 1, 0, page == 1 ? "くりあがり たしざん1" : "くりあがり たしざん2"},
        {p + "/#0/#1", Probe::GroupAlpha, h + 1.5, 1, 1},
        {p + "/#0/#2", Probe::Text, h + 2.5, 1, 0, kWords},
        {p + "/#1", Probe::Scale, t + 4, 0.5, 1},
        {p + "/#1/#2", Probe::TextAlpha, t + 6, 1, 1},
        {p + "/#1/#3", Probe::TextAlpha, t + 9, 1, 1},
        {p + "/#3", Probe::Scale, t + 10, 0.5, 1}};
    AddGrowingBlocks(steps, p + "/#1/#0", page == 1 ? 9 : 3, t + 5);
    AddGrowingBlocks(steps, p + "/#1/#1", page == 1 ? 4 : 9, t + 8);
    if (page == 2) steps.push_back({p, Probe::GroupAlpha, 0, 0.5, 1});
    return steps;
}

// From the demonstration's action. The relabelled numbers are checked on their own.
inline std::vector<TimedStep> DemonstrationOf11_1(int page) {
    const std::string p = PagePath(page);
    std::vector<TimedStep> steps{{p + "/#3", Probe::Scale, 0, 0.2, 0}};
    if (page == 1) {
        steps.push_back({p + "/#1/#1/#0", Probe::LocalX, 1, 1, -20.39999f});
        for (int k = 1; k <= 3; ++k)
            steps.push_back({p + "/#1/#1/#" + std::to_string(k), Probe::WorldX, 3 + 0.05 * k, 0.5, -20, "", true});
    } else {
        steps.push_back({p + "/#1/#0/#2", Probe::LocalX, 1, 1, 33.90002f});
        steps.push_back({p + "/#1/#0/#1", Probe::WorldX, 2.55, 0.5, 30, "", true});
        steps.push_back({p + "/#1/#0/#0", Probe::WorldX, 2.6, 0.5, 30, "", true});
    }
    steps.push_back({p + "/#2", Probe::Scale, 5, 0.5, 1});
    steps.push_back({p + "/#2/#0", Probe::Text, 5.5 + kFrame, 3, 0, page == 1 ? kCarryResult1 : kCarryResult2});
    steps.push_back({p + "/#4", Probe::Scale, 8.8 + 2 * kFrame, 0.4, 1});
    return steps;
}

// --- 12_1 ---------------------------------------------------------------------------------

// Page 1 (13) from its start; page 2 (12) from the end of the page turn.
inline std::vector<TimedStep> PageOf12_1(int page) {
    const std::string p = PagePath(page);
    std::vector<TimedStep> steps{
        {p + "/#0/#0", Probe::Text, 0, 1, 0, page == 1 ? "くりさがり ひきざん1" : "くりさがり ひきざん2"},
        {p + "/#0/#1", Probe::GroupAlpha, 1.5, 1, 1},
        {p + "/#0/#2", Probe::Text, 2.5, 1, 0, kWords},
        {p + "/#1", Probe::Scale, 4, 0.5, 1},
        {p + "/#1/#1", Probe::TextAlpha, 6.5, 1, 1},
        {p + "/#3", Probe::Scale, 8, 0.5, 1}};
    AddGrowingBlocks(steps, p + "/#1/#0", page == 1 ? 13 : 12, 5);
    if (page == 2) steps.push_back({p, Probe::GroupAlpha, 0, 0.2, 1});
    return steps;
}

// From the demonstration's action: the taken blocks' vanishing (and on page 1 their first
// shrink; the red pop-in between is checked on its own), the moves of the blocks left, the result.
inline std::vector<TimedStep> DemonstrationOf12_1(int page) {
    const std::string p = PagePath(page);
    const std::string row = p + "/#1/#0/#";
    std::vector<TimedStep> steps{{p + "/#3", Probe::Scale, 0, 0.2, 0}};
    if (page == 1) {
        for (int i = 4; i <= 12; ++i) {
            steps.push_back({row + std::to_string(i), Probe::Scale, 1 + 0.05 * i, 0.2, 0});
            steps.push_back({row + std::to_string(i), Probe::Scale, 4, 0.3, 0});
        }
        const std::pair<int, double> moves[] = {{3, 5.05}, {1, 5.1}, {2, 5.15}, {0, 5.2}};
        for (auto [i, after] : moves)
            steps.push_back({row + std::to_string(i), Probe::WorldX, after, 0.5, 106, "", true});
        steps.push_back({p + "/#2", Probe::Scale, 6.5, 0.5, 1});
        steps.push_back({p + "/#2/#0", Probe::Text, 7, 3, 0, kBorrowResult1});
        steps.push_back({p + "/#4", Probe::Scale, 10.3 + kFrame, 0.4, 1});
    } else {
        // The first shrink (at 1.05, 1.1, 1.15) is followed at once by the red pop-in.
        for (int i : {3, 7, 11}) steps.push_back({row + std::to_string(i), Probe::Scale, 2, 0.3, 0});
        const int columns[3][3] = {{2, 6, 10}, {1, 5, 9}, {0, 4, 8}};
        for (int c = 0; c < 3; ++c)
            for (int i : columns[c])
                steps.push_back({row + std::to_string(i), Probe::WorldX, 3.05 + 0.05 * c, 0.5, 40, "", true});
        steps.push_back({p + "/#2", Probe::Scale, 5.5, 0.5, 1});
        steps.push_back({p + "/#2/#0", Probe::Text, 6, 3, 0, kBorrowResult2});
        steps.push_back({p + "/#4", Probe::Scale, 9.3 + kFrame, 0.4, 1});
    }
    return steps;
}

} // namespace carrytest
