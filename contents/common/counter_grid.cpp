/*
 * Turns the row's scene data into counter positions and sizes. ReadFields and Awake collect the
 * settings, Settings packs them for the pure layout functions, and Arrange writes the result into
 * the counters' transforms. The size is planned from the capacity and the positions from the
 * number shown, so counters keep their size while the count changes. ArrangeCounterRow is the
 * entry that also switches the tray.
 */
#include "contents/common/counter_grid.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/image.h"

namespace sansu {

void CCounterGrid::ReadFields(eng::FieldReader& reader) {
    reader.Read("groupSize", m_nGroupSize);
    reader.Read("spacing", m_fSpacing);
    reader.Read("groupGap", m_fGroupGap);
    reader.Read("padding", m_fPadding);
    reader.Read("maxCell", m_fMaxCell);
    // A list of the wrong length is emptied, so Settings falls back to the padded rectangle.
    if (reader.Read("area", m_Area) && m_Area.size() != 4) {
        reader.Error("field 'area' needs [x, y, width, height]");
        m_Area.clear();
    }
    if (m_nGroupSize < 1) {
        reader.Error("field 'groupSize' must be at least 1");
        m_nGroupSize = 5;
    }
}

void CCounterGrid::Awake() {
    // Read before ShowTray can set the alpha to 0; later the hidden tray could no longer tell its
    // scene value.
    if (auto* tray = gameObject().GetComponent<eng::Image>()) m_fTrayAlpha = tray->color().a;
    // Every counter takes the shape the scene gave the first one.
    if (eng::GameObject* first = gameObject().ChildOrNull(0)) m_CellShape = first->transform().size();
}

CounterGridSettings CCounterGrid::Settings() const {
    CounterGridSettings settings;
    if (m_Area.size() == 4) {
        settings.areaCentre = {m_Area[0], m_Area[1]};
        settings.areaSize = {std::max(0.0f, m_Area[2]), std::max(0.0f, m_Area[3])};
    } else {
        const eng::Transform& rect = gameObject().transform();
        const eng::Vec2 lo = rect.RectMin(), hi = rect.RectMax();
        settings.areaCentre = {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        settings.areaSize = {std::max(0.0f, hi.x - lo.x - 2 * m_fPadding), std::max(0.0f, hi.y - lo.y - 2 * m_fPadding)};
    }
    settings.cellShape = m_CellShape;
    settings.groupSize = m_nGroupSize;
    settings.spacing = m_fSpacing;
    settings.groupGap = m_fGroupGap;
    settings.maxCell = m_fMaxCell;
    return settings;
}

void CCounterGrid::Arrange(int capacity, int shown) {
    eng::GameObject& row = gameObject();
    // The capacity is cut to the children present, which keeps the ChildOrNull results below
    // non-null.
    capacity = std::min(capacity, row.childCount());
    shown = std::clamp(shown, 0, capacity);
    if (shown == 0) return;
    const CounterGridSettings settings = Settings();
    const CounterGridPlan plan = PlanCounterGrid(settings, capacity);
    if (plan.cell.x <= 0 || plan.cell.y <= 0) {
        // Arrange may run for every question, so the warning is given once per row.
        if (!m_bWarnedEmptyArea)
            eng::LogWarning("counter row '" + row.name() + "' has no room for its counters; they keep their places");
        m_bWarnedEmptyArea = true;
        return;
    }
    const std::vector<eng::Vec2> centres = CounterCentres(settings, plan, shown);
    for (int i = 0; i < shown; ++i) {
        eng::Transform& image = row.ChildOrNull(i)->transform();
        // The layout gives centres, but a position places the pivot. With pivot x 0 and a cell 40
        // wide the offset is -20, the counter's left edge.
        const eng::Vec2 pivotOffset{(image.pivot().x - 0.5f) * plan.cell.x, (image.pivot().y - 0.5f) * plan.cell.y};
        const eng::Vec2 at = centres[static_cast<size_t>(i)] + pivotOffset;
        image.SetSize(plan.cell);
        image.SetLocalPosition({at.x, at.y, image.localPosition().z});
    }
}

void CCounterGrid::ShowTray(bool shown) {
    if (auto* tray = gameObject().GetComponent<eng::Image>()) tray->SetAlpha(shown ? m_fTrayAlpha : 0.0f);
}

void ArrangeCounterRow(eng::GameObject* row, int capacity, int shown, bool trayShown) {
    if (!row) return;
    auto* grid = row->GetComponent<CCounterGrid>();
    if (!grid) return;
    // With nothing shown Arrange returns early, yet the tray is still switched.
    grid->Arrange(capacity, shown);
    grid->ShowTray(trayShown);
}

} // namespace sansu
