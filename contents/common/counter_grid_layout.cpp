/*
 * Finds the largest counter size at which a row's full capacity fits its area, then computes where
 * the shown counters go. PlanCounterGrid tries every number of group columns, for groups as lines
 * and as columns, and measures each block in units of the counter's shorter side. CounterCentres
 * must be given the same settings as the plan, because it turns the spacing and gap back into row
 * units with the planned cell.
 */
#include "contents/common/counter_grid_layout.h"

#include <algorithm>
#include <limits>

namespace sansu {
namespace {

constexpr float kColumnsMustBeLarger = 1.1f;

// The block's extent for counters whose shorter side is 1.
struct Extent {
    float width;
    float height;
};

Extent UnitExtent(const CounterGridSettings& settings, const CounterGridPlan& plan, eng::Vec2 unitCell) {
    const auto columns = static_cast<float>(plan.groupColumns);
    const auto rows = static_cast<float>(plan.groupRows);
    const auto length = static_cast<float>(plan.groupLength);
    const float line = length + (length - 1) * settings.spacing; // a group, along its length
    if (plan.groupsAreColumns)
        return {columns * unitCell.x + (columns - 1) * settings.groupGap,
                rows * line * unitCell.y + (rows - 1) * settings.groupGap};
    return {columns * line * unitCell.x + (columns - 1) * settings.groupGap,
            rows * unitCell.y + (rows - 1) * settings.groupGap};
}

// The counter's size with its shorter side 1.
eng::Vec2 UnitCell(eng::Vec2 shape) {
    const float shorter = std::min(shape.x, shape.y);
    // A shape with a zero or negative side counts as square, which also avoids a division by zero.
    // A shape of 40 x 60 gives 1 x 1.5.
    if (!(shorter > 0)) return {1, 1};
    return {shape.x / shorter, shape.y / shorter};
}

} // namespace

CounterGridPlan PlanCounterGrid(const CounterGridSettings& settings, int capacity) {
    const int groupSize = std::max(1, settings.groupSize);
    const int count = std::max(1, capacity);
    // Rounded up, so a part-filled group gets its own place: 12 counters in fives need 3 groups.
    const int groups = (count + groupSize - 1) / groupSize;
    const eng::Vec2 unit = UnitCell(settings.cellShape);

    // Lines of five are the picture of five a child knows best: columns are taken only
    // when they give clearly larger counters. Among arrangements of one kind, a larger
    // counter wins and a tie keeps the one with fewer group columns.
    CounterGridPlan best;
    float bestScale = -1;
    for (const bool columns : {false, true}) {
        CounterGridPlan kindBest;
        float kindScale = -1;
        for (int groupColumns = 1; groupColumns <= groups; ++groupColumns) {
            CounterGridPlan plan;
            plan.groupsAreColumns = columns;
            plan.groupColumns = groupColumns;
            plan.groupRows = (groups + groupColumns - 1) / groupColumns;
            plan.groupLength = std::min(count, groupSize);
            const Extent extent = UnitExtent(settings, plan, unit);
            // The tighter direction decides. In an area of 400 x 200 the 5.6 x 2.5 block gives
            // min(71.4, 80) = 71.4.
            float scale = std::min(settings.areaSize.x / extent.width, settings.areaSize.y / extent.height);
            if (settings.maxCell > 0) scale = std::min(scale, settings.maxCell / std::max(unit.x, unit.y));
            // Starting from -1, even a scale of 0 is taken, so each kind ends with a plan. The 0.1
            // percent margin keeps rounding noise from replacing an arrangement with fewer
            // columns.
            if (scale > kindScale * 1.001f) {
                kindScale = scale;
                kindBest = plan;
            }
        }
        // Lines are tried first and set the mark. At 71.4 for lines, columns would have to exceed
        // about 78.6.
        if (kindScale > bestScale * (columns ? kColumnsMustBeLarger : 1.0f)) {
            bestScale = kindScale;
            best = kindBest;
        }
    }
    // An area without room ends as a zero cell, which callers can test for.
    const float scale = bestScale > 0 ? bestScale : 0;
    best.cell = unit * scale;
    return best;
}

std::vector<eng::Vec2> CounterCentres(const CounterGridSettings& settings, const CounterGridPlan& plan, int shown) {
    std::vector<eng::Vec2> centres;
    if (shown <= 0) return centres;
    const float shorter = std::min(plan.cell.x, plan.cell.y);
    const float spacing = settings.spacing * shorter;
    const float gap = settings.groupGap * shorter;
    const int length = std::max(1, plan.groupLength);
    const int columns = std::max(1, plan.groupColumns);
    const eng::Vec2 cell = plan.cell;
    const float groupWidth = length * cell.x + (length - 1) * spacing;
    const float groupHeight = length * cell.y + (length - 1) * spacing;

    // Laid out from the block's top-left corner, x to the right and y downwards.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float top = left, bottom = right;
    centres.reserve(static_cast<size_t>(shown));
    for (int k = 0; k < shown; ++k) {
        // With lines of five in one group column, counter 7 falls in group 1 at place 2: the third
        // counter of the second line.
        const int group = k / length, inGroup = k % length;
        const int groupX = group % columns, groupY = group / columns;
        eng::Vec2 c;
        if (plan.groupsAreColumns) {
            c.x = groupX * (cell.x + gap) + cell.x / 2;
            c.y = groupY * (groupHeight + gap) + inGroup * (cell.y + spacing) + cell.y / 2;
        } else {
            c.x = groupX * (groupWidth + gap) + inGroup * (cell.x + spacing) + cell.x / 2;
            c.y = groupY * (cell.y + gap) + cell.y / 2;
        }
        // The bounds cover only the shown counters, so a few of a large capacity still sit in the
        // middle.
        left = std::min(left, c.x - cell.x / 2);
        right = std::max(right, c.x + cell.x / 2);
        top = std::min(top, c.y - cell.y / 2);
        bottom = std::max(bottom, c.y + cell.y / 2);
        centres.push_back(c);
    }
    const eng::Vec2 blockCentre{(left + right) / 2, (top + bottom) / 2};
    // The y difference is subtracted because the block was laid out downwards while the row's y
    // axis points up. Two counters 40 wide with spacing 6 have centres 20 and 66 and block centre
    // 43, so they land 23 to either side of the area's centre.
    for (eng::Vec2& c : centres)
        c = {settings.areaCentre.x + c.x - blockCentre.x, settings.areaCentre.y - (c.y - blockCentre.y)};
    return centres;
}

} // namespace sansu
