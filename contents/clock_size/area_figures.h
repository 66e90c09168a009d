#pragma once
// The area figures of 13_3 levels 2 and 3: figures made of 6 to 16 unit squares, each a
// picture "Object/Menseki_1_" + (area - 5), with a label telling its area ("12ます")
// that shows only once the question is answered.
//
// Figure area (mode child 1.0): child 0 the left figure image, child 1 the right one,
// children 2 and 3 the left and right labels (their text in child 1).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contents/clock_size/size_compare_draws.h"

namespace eng {
class GameObject;
struct SceneContract;
struct Sprite;
} // namespace eng

namespace sansu {

inline constexpr int kSmallestArea = 6;
inline constexpr int kLargestArea = 16;

// "Object/Menseki_1_" + (area - 5).
std::string AreaPicturePath(int area);
// "12ます".
std::string AreaLabelText(int area);

// The tables of the two levels, held by the modes themselves.
class AreaFigureTables {
public:
    // The areas 6 to 16 in their current shuffled order.
    std::vector<int> m_nMensekiList;
    // The picture of each area: entry a - 6 for area a (null where a picture is missing).
    std::vector<std::shared_ptr<eng::Sprite>> m_SprList;

    // The ascending list and the eleven pictures, loaded in order (every start of a level
    // begins again from the ascending list).
    void BuildAreaTables();
    void DropAreaTables();
    // Shuffles the list in place with the time-seeded shuffle (from the order the last
    // shuffle left) and takes its first two entries as left and right.
    SizePair DrawAreaPair();

    std::shared_ptr<eng::Sprite> PictureOf(int area) const;
};

// The figure at a child path of the figure area (null after one log line).
using FigureLookup = std::function<eng::GameObject*(std::string_view path)>;

// The two pictures and labels of a question; both labels hidden at once.
void ShowAreaFigures(const FigureLookup& figure, const AreaFigureTables& tables, int left, int right,
                     std::string_view who);
// Both labels shown at once.
void ShowAreaLabels(const FigureLookup& figure);
void DeclareAreaFigures(eng::SceneContract& contract);

} // namespace sansu
