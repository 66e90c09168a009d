/*
 * Draws question numbers from the shared random source; a memory held by the caller keeps the
 * leading value from repeating at once, and DrawSplit hands it on to DrawNoRepeat.
 */
#include "contents/common/draws.h"

#include <string>

#include "engine/core/log.h"

namespace sansu {

int DrawNoRepeat(int lo, int hi, int& memory) {
    if (hi <= lo) {
        eng::LogError("no-repeat draw: the range " + std::to_string(lo) + " to " + std::to_string(hi) +
                      " holds fewer than two values; taking " + std::to_string(lo));
        memory = lo;
        return lo;
    }
    eng::Random& random = eng::Current().random();
    // Starting at the remembered value makes the loop draw at least once.
    int value = memory;
    while (value == memory) value = random.Range(lo, hi + 1);
    memory = value;
    return value;
}

Split DrawSplit(int wholeLo, int wholeHi, int& wholeMemory, int partLo) {
    Split split;
    split.whole = DrawNoRepeat(wholeLo, wholeHi, wholeMemory);
    // The upper end is excluded: a whole of 5 with partLo 1 gives a part from 1 to 4, so the rest
    // is at least 1.
    split.part = eng::Current().random().Range(partLo, split.whole);
    split.rest = split.whole - split.part;
    return split;
}

} // namespace sansu
