#pragma once
// CCounterGrid: put on a counter row (an object whose first children are its counter
// images) to lay the shown counters out in groups of five, centred in the row and as
// large as the row allows for its full capacity, and to show the row's own tray (its
// Image, if any) only while the row is in use. A row without it keeps the positions the
// scene gives its images.
//
// Fields (all optional):
//   groupSize   counters per group (5)
//   spacing     gap between counters of a group, in counter short sides (0.15)
//   groupGap    gap between groups, same unit (0.5)
//   padding     inset of the area from the row's rectangle (10)
//   maxCell     largest counter side in canvas units (0: no limit)
//   area        [x, y, width, height] of the area in the row's units, instead of the
//               padded rectangle (for a row that shares its panel with a number)
// The counters keep the width-to-height shape the scene gives its first image.
#include <string_view>
#include <vector>

#include "contents/common/counter_grid_layout.h"
#include "engine/core/component.h"

namespace eng {
class GameObject;
} // namespace eng

namespace sansu {

class CCounterGrid final : public eng::Component {
public:
    int m_nGroupSize = 5;
    float m_fSpacing = 0.15f;
    float m_fGroupGap = 0.5f;
    float m_fPadding = 10;
    float m_fMaxCell = 0;
    std::vector<float> m_Area; // empty: the padded rectangle

    void ReadFields(eng::FieldReader& reader) override;
    void Awake() override;

    // Places and sizes counters 0 to shown - 1 of the row's first `capacity` children.
    void Arrange(int capacity, int shown);
    // The row's tray at its scene alpha, or transparent.
    void ShowTray(bool shown);

    CounterGridSettings Settings() const;

private:
    eng::Vec2 m_CellShape{1, 1};
    float m_fTrayAlpha = 1;
    bool m_bWarnedEmptyArea = false;
};

// The counter row laid out for `shown` of its first `capacity` images if it carries a
// CCounterGrid, and its tray shown or hidden; a row without one is left as it is. Scales
// are not touched (the callers set them). A null row is skipped.
void ArrangeCounterRow(eng::GameObject* row, int capacity, int shown, bool trayShown);

} // namespace sansu
