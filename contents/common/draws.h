#pragma once
// The three drawing rules of the question generators. Every range is given with both
// ends included (from 1 to 5 means 1, 2, 3, 4 or 5). Numbers come from the app's shared
// random source, except in the shuffle, which makes its own generator from the clock.
#include <utility>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {

// Draws from `lo` to `hi` again and again until the value differs from `memory` (the
// leading value of the previous question), stores it in `memory` and returns it. Only
// the value just before is excluded: v, w, v can happen. The range must hold at least two
// values; a smaller one is logged and gives `lo` (stored), so the draw always ends.
int DrawNoRepeat(int lo, int hi, int& memory);

// A whole drawn by the no-repeat draw and split in two parts: `part` from `partLo` to
// whole - 1 (the platform's rule gives `partLo` when whole - 1 is below it: a whole of 1
// with partLo 1 splits as 1 + 0), `rest` = whole - part.
struct Split {
    int whole = 0;
    int part = 0;
    int rest = 0;
};
Split DrawSplit(int wholeLo, int wholeHi, int& wholeMemory, int partLo);

// One Fisher-Yates pass from the end of the list with a generator made for this shuffle
// and seeded from the clock's millisecond tick count: for n from the length down to 2, k
// is drawn from 0 to n - 1 and the elements at k and n - 1 are swapped (a list of 4 gets
// three swaps). Lists of 0 or 1 elements stay as they are. The shared source is not used.
template <class T>
void TimeSeededShuffle(std::vector<T>& items) {
    eng::TickSeededRandom random(eng::Current().clock().TickCountMs());
    for (int n = static_cast<int>(items.size()); n >= 2; --n) {
        const int k = random.Next(0, n);
        using std::swap;
        swap(items[k], items[n - 1]);
    }
}

} // namespace sansu
