#pragma once
// The question generators of the size comparisons (13_1, 13_2, 13_3). Every range is
// given with both ends included. The draws come through an InclusiveDraw so that tests
// can script them; the modes use SharedDraw(), the app's shared random source.
#include <functional>
#include <vector>

namespace sansu {

// A uniform integer from lo to hi, both included.
using InclusiveDraw = std::function<int(int lo, int hi)>;
InclusiveDraw SharedDraw();

// Two lengths in steps (13_1 levels 1 and 2, water columns of 13_2 level 1): the left
// one 0 to 7, never the previous left one (`leftMemory`, 0 when the mode starts); the
// right one from RightLengthFor. They always differ by at least 2.
struct SizePair {
    int left = 0;
    int right = 0;
};
SizePair DrawLengthPair(int& leftMemory, const InclusiveDraw& draw = SharedDraw());
// The right length for a left length of 0 to 7; draws in table order (a coin 0 or 1
// before the length, 1 picking the longer right bar; a subtracted draw is drawn as the
// amount taken off). A left length outside 0 to 7 logs one line and gives 7 or 0.
int RightLengthFor(int left, const InclusiveDraw& draw);

// Two amounts of cups (13_2 levels 2 and 3): the left one 1 to 8 without repeating the
// previous one, the right one from RightCupsFor; both 1 to 8 and never equal.
SizePair DrawCupPair(int& leftMemory, const InclusiveDraw& draw = SharedDraw());
int RightCupsFor(int left, const InclusiveDraw& draw);

// 0 = "a" (left) when the left one is larger, else 1 = "i" (right).
inline int LargerSide(const SizePair& pair) { return pair.right >= pair.left ? 1 : 0; }

// The four bar lengths of 13_1 level 3 in bar order before the shuffle: 0 to 2, 3 to 4,
// 5 to 6 and 7 to 8.
std::vector<int> DrawFourBarLengths(const InclusiveDraw& draw = SharedDraw());
// The index of the largest entry (the first of equal ones); -1 for an empty list.
int IndexOfLargest(const std::vector<int>& values);

} // namespace sansu
