/*
 * Draws the values of a comparison question from small tables that keep the two sides apart. The
 * left value is drawn until it differs from the one in the caller's memory, and it then picks the
 * table row for the right value. Randomness comes in through the draw function alone, so the order
 * and number of calls to it matter to a scripted draw.
 */
#include "contents/clock_size/size_compare_draws.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {
namespace {

// A coin: 1 picks the larger right-hand value.
bool Coin(const InclusiveDraw& draw) { return draw(0, 1) == 1; }

} // namespace

InclusiveDraw SharedDraw() {
    // Range leaves out its upper end, hence the + 1: a draw of 0 to 7 asks for Range(0, 8).
    return [](int lo, int hi) { return eng::Current().random().Range(lo, hi + 1); };
}

int RightLengthFor(int left, const InclusiveDraw& draw) {
    switch (left) {
    case 0: return draw(2, 7);
    case 1: return draw(3, 7);
    case 2: return Coin(draw) ? draw(4, 7) : 0;
    // A left length of 3 gives 5 to 7 when the coin is 1, else 3 - 2 = 1 or 3 - 3 = 0.
    case 3: return Coin(draw) ? draw(5, 7) : 3 - draw(2, 3);
    case 4: return Coin(draw) ? draw(6, 7) : 4 - draw(2, 4);
    case 5: return Coin(draw) ? 7 : 5 - draw(2, 5);
    case 6: return 6 - draw(2, 6);
    case 7: return 7 - draw(2, 7);
    default:
        eng::LogError("size comparison: no right length for a left length of " + std::to_string(left));
        return left < 0 ? 7 : 0;
    }
}

int RightCupsFor(int left, const InclusiveDraw& draw) {
    switch (left) {
    case 1: return draw(2, 7);
    case 2: return draw(4, 8);
    case 3: return Coin(draw) ? draw(5, 8) : 1;
    case 4: return Coin(draw) ? draw(6, 8) : 4 - draw(2, 3);
    case 5: return Coin(draw) ? draw(7, 8) : 5 - draw(2, 4);
    case 6: return Coin(draw) ? 8 : 6 - draw(2, 5);
    case 7: return 7 - draw(2, 6);
    case 8: return 8 - draw(2, 7);
    default:
        eng::LogError("size comparison: no right amount for a left amount of " + std::to_string(left));
        return left < 1 ? 8 : 1;
    }
}

namespace {

// The no-repeat draw of the left value through `draw`.
int DrawLeft(int lo, int hi, int& memory, const InclusiveDraw& draw) {
    // Starting from the memory forces at least one draw. The range needs a second value, or the
    // loop would not end.
    int value = memory;
    while (value == memory) value = draw(lo, hi);
    memory = value;
    return value;
}

} // namespace

SizePair DrawLengthPair(int& leftMemory, const InclusiveDraw& draw) {
    SizePair pair;
    pair.left = DrawLeft(0, 7, leftMemory, draw);
    pair.right = RightLengthFor(pair.left, draw);
    return pair;
}

SizePair DrawCupPair(int& leftMemory, const InclusiveDraw& draw) {
    SizePair pair;
    pair.left = DrawLeft(1, 8, leftMemory, draw);
    pair.right = RightCupsFor(pair.left, draw);
    return pair;
}

std::vector<int> DrawFourBarLengths(const InclusiveDraw& draw) {
    std::vector<int> lengths;
    lengths.push_back(draw(0, 2));
    lengths.push_back(draw(3, 4));
    lengths.push_back(draw(5, 6));
    lengths.push_back(draw(7, 8));
    return lengths;
}

int IndexOfLargest(const std::vector<int>& values) {
    int best = values.empty() ? -1 : 0;
    // An empty list never enters the loop, so -1 is not used as an index.
    for (int i = 1; i < static_cast<int>(values.size()); ++i)
        if (values[i] > values[best]) best = i;
    return best;
}

} // namespace sansu
