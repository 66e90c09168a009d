// Where counters go in a counter row: groups of five, the arrangement with the largest
// counters for the row's capacity, the shown counters centred in the area.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "contents/common/counter_grid_layout.h"

namespace {

using sansu::CounterCentres;
using sansu::CounterGridPlan;
using sansu::CounterGridSettings;
using sansu::PlanCounterGrid;

// The centre lies off the origin, at (20, -30), so a layout that ignored areaCentre would fail the
// centring checks.
CounterGridSettings Area(float width, float height, eng::Vec2 shape = {1, 1}) {
    CounterGridSettings settings;
    settings.areaCentre = {20, -30};
    settings.areaSize = {width, height};
    settings.cellShape = shape;
    return settings;
}

struct Box {
    float left, right, bottom, top;
};

// Measures the outer edges, half a cell beyond each centre: one centre at x 20 with a cell 40 wide
// gives 0 to 40. The box starts inverted so that the first counter sets all four sides; an empty
// list leaves it inverted, so pass at least one centre.
Box BlockOf(const std::vector<eng::Vec2>& centres, eng::Vec2 cell) {
    Box box{1e9f, -1e9f, 1e9f, -1e9f};
    for (eng::Vec2 c : centres) {
        box.left = std::min(box.left, c.x - cell.x / 2);
        box.right = std::max(box.right, c.x + cell.x / 2);
        box.bottom = std::min(box.bottom, c.y - cell.y / 2);
        box.top = std::max(box.top, c.y + cell.y / 2);
    }
    return box;
}

// groupColumns and groupRows count groups of five, not counters: twenty counters in 1 by 4 groups
// are four lines of five. With groupsAreColumns a group runs vertically, so ten counters in 1 by 2
// groups form a single column.
struct ArrangementCase {
    const char* what;
    int capacity;
    eng::Vec2 area;
    eng::Vec2 shape;
    bool groupsAreColumns;
    int groupColumns;
    int groupRows;
};

class CounterArrangement : public ::testing::TestWithParam<ArrangementCase> {};

TEST_P(CounterArrangement, PicksTheLargestCountersThatFitAtFullCapacity) {
    const ArrangementCase c = GetParam();
    const CounterGridSettings settings = Area(c.area.x, c.area.y, c.shape);
    const CounterGridPlan plan = PlanCounterGrid(settings, c.capacity);
    EXPECT_EQ(plan.groupsAreColumns, c.groupsAreColumns) << c.what;
    EXPECT_EQ(plan.groupColumns, c.groupColumns) << c.what;
    EXPECT_EQ(plan.groupRows, c.groupRows) << c.what;
    EXPECT_NEAR(plan.cell.x / plan.cell.y, c.shape.x / c.shape.y, 1e-4) << c.what << ": the counters keep their shape";

    // The full row fits the area, and it is centred there.
    const Box block = BlockOf(CounterCentres(settings, plan, c.capacity), plan.cell);
    const float slack = 0.01f;
    EXPECT_LE(block.right - block.left, c.area.x + slack) << c.what;
    EXPECT_LE(block.top - block.bottom, c.area.y + slack) << c.what;
    EXPECT_NEAR((block.left + block.right) / 2, settings.areaCentre.x, slack) << c.what;
    EXPECT_NEAR((block.bottom + block.top) / 2, settings.areaCentre.y, slack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    CounterGrid, CounterArrangement,
    ::testing::Values(ArrangementCase{"ten under a box", 10, {216, 100}, {1, 1}, false, 1, 2},
                      ArrangementCase{"ten in a wide strip", 10, {600, 60}, {1, 1}, false, 2, 1},
                      ArrangementCase{"twenty in a tall tray", 20, {216, 190}, {1, 1}, false, 1, 4},
                      ArrangementCase{"nine pictures in a wide panel", 9, {300, 180}, {1, 1}, false, 1, 2},
                      ArrangementCase{"five in a line", 5, {200, 60}, {1, 1}, false, 1, 1},
                      ArrangementCase{"three fewer than a group", 3, {200, 200}, {1, 1}, false, 1, 1},
                      ArrangementCase{"twelve ten-bars side by side", 12, {660, 220}, {40, 200}, false, 3, 1},
                      ArrangementCase{"twenty in a square tray keeps lines", 20, {142, 148}, {1, 1}, false, 1, 4},
                      ArrangementCase{"ten in a narrow column", 10, {60, 400}, {1, 1}, true, 1, 2}),
    [](const ::testing::TestParamInfo<ArrangementCase>& info) {
        std::string name;
        // GoogleTest needs these names distinct and without spaces or hyphens, so two descriptions
        // must differ in their letters or digits. The cast matters because isalnum is undefined
        // for negative char values.
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

TEST(CounterGrid, SevenInATenFrameIsALineOfFiveAndTwoUnderItsStart) {
    const CounterGridSettings settings = Area(216, 100);
    const CounterGridPlan plan = PlanCounterGrid(settings, 10);
    const std::vector<eng::Vec2> c = CounterCentres(settings, plan, 7);
    ASSERT_EQ(c.size(), 7u);
    for (int i = 1; i < 5; ++i) EXPECT_FLOAT_EQ(c[i].y, c[0].y);
    EXPECT_FLOAT_EQ(c[5].y, c[6].y);
    EXPECT_LT(c[5].y, c[0].y) << "the second group lies below the first";
    EXPECT_FLOAT_EQ(c[5].x, c[0].x);
    EXPECT_FLOAT_EQ(c[6].x, c[1].x);
    // The gap between the groups is clearly wider than the one between counters.
    const float inGroup = c[1].x - c[0].x - plan.cell.x;
    const float betweenGroups = c[0].y - c[5].y - plan.cell.y;
    EXPECT_GT(betweenGroups, 2 * inGroup);
}

TEST(CounterGrid, GroupsInOneLineAreSeparatedByAWiderGap) {
    const CounterGridSettings settings = Area(600, 60);
    const CounterGridPlan plan = PlanCounterGrid(settings, 10);
    const std::vector<eng::Vec2> c = CounterCentres(settings, plan, 10);
    ASSERT_EQ(c.size(), 10u);
    const float step = c[1].x - c[0].x;
    // The even step holds up to index 4, the last of the first group; the next distance must
    // exceed it by over 0.3 of a counter, so by more than 15 for a counter 50 wide.
    EXPECT_FLOAT_EQ(c[4].x - c[3].x, step);
    EXPECT_GT(c[5].x - c[4].x, step + 0.3f * plan.cell.x);
}

TEST(CounterGrid, FewCountersSitInTheMiddleOfTheArea) {
    const CounterGridSettings settings = Area(216, 100);
    const CounterGridPlan plan = PlanCounterGrid(settings, 10);
    // The plan is still made for ten, so only the positions depend on the three shown; left at
    // their places in a full frame they would sit up and to the left.
    const Box block = BlockOf(CounterCentres(settings, plan, 3), plan.cell);
    EXPECT_NEAR((block.left + block.right) / 2, settings.areaCentre.x, 0.01f);
    EXPECT_NEAR((block.bottom + block.top) / 2, settings.areaCentre.y, 0.01f);
}

TEST(CounterGrid, CounterSizeFollowsTheCapacityNotTheCountShown) {
    // A row of 20 has smaller counters than a row of 10 in the same tray, whatever is shown.
    const CounterGridSettings settings = Area(216, 190);
    // Before gaps both rows would be limited by the width, 216 / 5 = 43.2, so the strict
    // difference comes from the height that the gaps between four lines of five take.
    EXPECT_LT(PlanCounterGrid(settings, 20).cell.x, PlanCounterGrid(settings, 10).cell.x);
}

TEST(CounterGrid, MaxCellCapsTheCounterAndAnEmptyAreaGivesNoRoom) {
    CounterGridSettings settings = Area(600, 400);
    settings.maxCell = 44;
    // Two lines of five would leave room for far larger counters here (600 / 5 = 120 before gaps),
    // so 44 can only come from the cap.
    EXPECT_FLOAT_EQ(PlanCounterGrid(settings, 9).cell.x, 44);

    // One side of zero is enough to make both cell sides zero, although the height has room.
    const CounterGridPlan none = PlanCounterGrid(Area(0, 100), 10);
    EXPECT_FLOAT_EQ(none.cell.x, 0);
    EXPECT_FLOAT_EQ(none.cell.y, 0);
    EXPECT_TRUE(CounterCentres(Area(216, 100), PlanCounterGrid(Area(216, 100), 10), 0).empty());
}

} // namespace
