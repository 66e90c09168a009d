#pragma once
// Where the counters of a counter row go: in groups of five (a child sees 7 as a group of
// five and two more at a glance), the groups laid out in the arrangement that gives the
// largest counters for the row's full capacity, and the counters shown centred in the
// row's area. Pure arithmetic, so the rule can be checked without a scene.
#include <vector>

#include "engine/core/math.h"

namespace sansu {

struct CounterGridSettings {
    eng::Vec2 areaCentre;          // the area the counters may fill, in the row's units
    eng::Vec2 areaSize;
    eng::Vec2 cellShape{1, 1};     // width and height of a counter at any scale
    int groupSize = 5;
    float spacing = 0.15f;         // between counters of a group, in counter short sides
    float groupGap = 0.5f;         // between groups, in counter short sides
    float maxCell = 0;             // the counter's longer side at most this; 0: no limit
};

// The arrangement chosen for a capacity. A group is a line of counters (or a column when
// groupsAreColumns); the groups form groupColumns x groupRows, filled row by row.
struct CounterGridPlan {
    bool groupsAreColumns = false;
    int groupColumns = 1;
    int groupRows = 1;
    int groupLength = 1;           // counters per group: the group size, or the capacity if less
    eng::Vec2 cell;                // one counter's size; zero when the area is empty
};

CounterGridPlan PlanCounterGrid(const CounterGridSettings& settings, int capacity);

// The centres of counters 0 to shown - 1 (the caller keeps shown within the capacity the
// plan was made for). The block they form is centred in the area; a group that is not
// full starts at the block's left (or top) edge.
std::vector<eng::Vec2> CounterCentres(const CounterGridSettings& settings, const CounterGridPlan& plan, int shown);

} // namespace sansu
