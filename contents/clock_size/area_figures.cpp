/*
 * Draws two different areas and shows them as pictures with labels that stay hidden until
 * ShowAreaLabels. The tables have to be built first for pictures to appear; a pair can be drawn
 * without them. Plain area values pass between the steps: DrawAreaPair picks two, PictureOf maps
 * each back to its sprite, and the label text is made from the same value.
 */
#include "contents/clock_size/area_figures.h"

#include "contents/clock_size/result_pictures.h"
#include "contents/common/draws.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"

namespace sansu {
namespace {

constexpr const char* kLeftFigure = "#0";
constexpr const char* kRightFigure = "#1";
constexpr const char* kLeftLabel = "#2";
constexpr const char* kRightLabel = "#3";
constexpr const char* kLabelText = "#1";

void SetLabel(const FigureLookup& figure, const char* labelPath, int area, std::string_view who) {
    eng::GameObject* label = figure(labelPath);
    if (!label) return;
    // Zero scale hides the label without deactivating it; ShowAreaLabels scales it back to 1.
    label->transform().SetLocalScale({0, 0, 0});
    eng::GameObject* textObject = label->ResolvePath(kLabelText);
    auto* text = textObject ? textObject->GetComponent<eng::Text>() : nullptr;
    if (!text) {
        eng::LogError(std::string(who) + ": the area label '" + label->name() + "' has no text in its child 1");
        return;
    }
    text->SetText(AreaLabelText(area));
}

} // namespace

// Picture numbers start at 1: kSmallestArea gives 1, the next area 2.
std::string AreaPicturePath(int area) { return "Object/Menseki_1_" + std::to_string(area - (kSmallestArea - 1)); }

std::string AreaLabelText(int area) { return std::to_string(area) + "ます"; }

void AreaFigureTables::BuildAreaTables() {
    m_nMensekiList.clear();
    m_SprList.clear();
    for (int area = kSmallestArea; area <= kLargestArea; ++area) {
        m_nMensekiList.push_back(area);
        m_SprList.push_back(LoadPicture(AreaPicturePath(area).c_str()));
    }
}

void AreaFigureTables::DropAreaTables() {
    m_SprList.clear();
    m_nMensekiList.clear();
}

SizePair AreaFigureTables::DrawAreaPair() {
    // The return below reads two entries. This fallback fills in areas but no sprites, so
    // PictureOf still returns null if none were loaded.
    if (m_nMensekiList.size() < 2) {
        // Asked before the level was started: the list begins ascending.
        m_nMensekiList.clear();
        for (int area = kSmallestArea; area <= kLargestArea; ++area) m_nMensekiList.push_back(area);
    }
    // Each area is in the list once, so the two picked values differ. The list keeps its shuffled
    // order while m_SprList stays ascending, which is why PictureOf works from the area and not
    // from a list position.
    TimeSeededShuffle(m_nMensekiList);
    return {m_nMensekiList[0], m_nMensekiList[1]};
}

std::shared_ptr<eng::Sprite> AreaFigureTables::PictureOf(int area) const {
    const int index = area - kSmallestArea;
    if (index < 0 || index >= static_cast<int>(m_SprList.size())) return nullptr;
    return m_SprList[index];
}

void ShowAreaFigures(const FigureLookup& figure, const AreaFigureTables& tables, int left, int right,
                     std::string_view who) {
    ShowPicture(figure(kLeftFigure), tables.PictureOf(left), who);
    ShowPicture(figure(kRightFigure), tables.PictureOf(right), who);
    SetLabel(figure, kLeftLabel, left, who);
    SetLabel(figure, kRightLabel, right, who);
}

void ShowAreaLabels(const FigureLookup& figure) {
    for (const char* path : {kLeftLabel, kRightLabel})
        if (eng::GameObject* label = figure(path)) label->transform().SetLocalScale({1, 1, 1});
}

// The contract's paths start at the mode object, so "#1/#0/" goes in front of the figure paths.
void DeclareAreaFigures(eng::SceneContract& contract) {
    for (const char* path : {kLeftFigure, kRightFigure, kLeftLabel, kRightLabel})
        contract.ChildPath(std::string("#1/#0/") + path);
    contract.ChildPath(std::string("#1/#0/") + kLeftLabel + "/" + kLabelText);
    contract.ChildPath(std::string("#1/#0/") + kRightLabel + "/" + kLabelText);
}

} // namespace sansu
