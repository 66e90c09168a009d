/*
 * Draws the three numbers of a question so that the answer stays within its level's range, and
 * supplies the matching answer and signs. DrawThreeNumbers checks the level, picks the draw for
 * the kind and computes the answer last. Within a draw, L comes first, then C, then R, because
 * most later bounds depend on the numbers before them. The caller's memory of L goes by reference
 * down to DrawNoRepeat, so the same variable has to be kept from question to question.
 */
#include "contents/calc/three_number_draws.h"

#include <string>

#include "contents/common/draws.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {
namespace {

// A uniform draw from lo to hi, both included; lo when hi is below it.
int Draw(int lo, int hi) { return eng::Current().random().Range(lo, hi + 1); }

// An unknown level is logged and replaced by 1, so a question is still produced.
int CheckedLevel(int level) {
    if (level >= 1 && level <= kThreeNumberStoryLevel) return level;
    eng::LogError("three-number question: there is no level " + std::to_string(level) + "; drawing level 1");
    return 1;
}

ThreeNumberQuestion DrawAddition(int level, int& memory) {
    ThreeNumberQuestion q;
    switch (level) {
    case 2:
        q.left = DrawNoRepeat(4, 9, memory);
        q.center = Draw(1, 13 - q.left);
        // The sum is at most 14, not 13, as R is at least 1: L = 9 and C = 4 make the upper bound
        // 0, Draw gives 1, and the sum is 14.
        q.right = Draw(1, 13 - q.left - q.center);
        break;
    case 3:
        q.left = DrawNoRepeat(3, 9, memory);
        q.center = q.left <= 5 ? Draw(5, 9) : Draw(1, 8);
        // Up to ten, R is at least 5 to carry the sum past it; beyond ten, R is capped so that the
        // sum ends at 19. L = 6, C = 1 gives 12 to 16, and L = 9, C = 8 gives 18 or 19.
        q.right = q.left + q.center <= 10 ? Draw(5, 9) : Draw(1, 19 - q.left - q.center);
        break;
    default: // level 1 and the stories
        q.left = DrawNoRepeat(1, 7, memory);
        q.center = Draw(1, 8 - q.left);
        q.right = Draw(1, 8 - q.left - q.center);
        break;
    }
    return q;
}

ThreeNumberQuestion DrawSubtraction(int level, int& memory) {
    ThreeNumberQuestion q;
    switch (level) {
    case 1: q.left = DrawNoRepeat(3, 6, memory); break;
    case 2: q.left = DrawNoRepeat(5, 9, memory); break;
    case 3: q.left = DrawNoRepeat(10, 14, memory); break;
    default: q.left = DrawNoRepeat(3, 9, memory); break; // the stories
    }
    // At least 2 stays after C, at least 1 after R.
    q.center = Draw(1, q.left - 3);
    // With L = 3 the bound for C is 0, so C is 1, 2 remain, R is 1 and the answer is 1.
    q.right = Draw(1, q.left - q.center - 1);
    return q;
}

ThreeNumberQuestion DrawMixed(int level, bool leftPlus, int& memory) {
    ThreeNumberQuestion q;
    q.leftPlus = leftPlus;
    switch (level) {
    case 2:
        if (leftPlus) {
            q.left = DrawNoRepeat(3, 8, memory);
            q.center = Draw(1, 8 - q.left);
            // Stopping one short of L + C keeps the answer at 1 or more.
            q.right = Draw(1, q.left + q.center - 1);
        } else {
            q.left = DrawNoRepeat(5, 9, memory);
            q.center = Draw(1, q.left - 1);
            // The bound solves L - C + R <= 9 for R. L = 9 and C = 1 leave only R = 1, which gives
            // 9.
            q.right = Draw(1, q.center - q.left + 9);
        }
        break;
    case 3:
        q.left = DrawNoRepeat(10, 15, memory);
        // The added number goes up to 4 and the subtracted one up to 5 in either pattern, so
        // answers lie between 10 + 1 - 5 = 6 and 15 + 4 - 1 = 18.
        q.center = leftPlus ? Draw(1, 4) : Draw(1, 5);
        q.right = leftPlus ? Draw(1, 5) : Draw(1, 4);
        break;
    default: // level 1 and the stories
        if (leftPlus) {
            q.left = DrawNoRepeat(1, 5, memory);
            q.center = Draw(1, 5);
            q.right = Draw(1, q.left + q.center - 1);
        } else {
            q.left = DrawNoRepeat(3, 5, memory);
            q.center = Draw(1, q.left - 1);
            // Here the cap on the answer is 5: L = 5 and C = 2 allow R up to 2, and 5 - 2 + 2 = 5.
            q.right = Draw(1, q.center - q.left + 5);
        }
        break;
    }
    return q;
}

} // namespace

ThreeNumberQuestion DrawThreeNumbers(ThreeNumberKind kind, int level, bool leftPlus, int& leftMemory) {
    level = CheckedLevel(level);
    ThreeNumberQuestion q;
    switch (kind) {
    case ThreeNumberKind::Addition: q = DrawAddition(level, leftMemory); break;
    case ThreeNumberKind::Subtraction: q = DrawSubtraction(level, leftMemory); break;
    case ThreeNumberKind::Mixed: q = DrawMixed(level, leftPlus, leftMemory); break;
    }
    // Uses q.leftPlus, which only the mixed draw sets from the argument; the other kinds ignore
    // it.
    q.answer = ThreeNumberAnswer(kind, q.leftPlus, q.left, q.center, q.right);
    return q;
}

// Range yields 0 or 1 here, so the two patterns are equally likely.
bool DrawOperatorPattern() { return eng::Current().random().Range(0, 2) == 1; }

int ThreeNumberAnswer(ThreeNumberKind kind, bool leftPlus, int left, int center, int right) {
    switch (kind) {
    case ThreeNumberKind::Addition: return left + center + right;
    case ThreeNumberKind::Subtraction: return left - center - right;
    case ThreeNumberKind::Mixed: return leftPlus ? left + center - right : left - center + right;
    }
    return 0;
}

// Must agree with ThreeNumberAnswer, or the signs shown would not fit the answer; the same holds
// for SecondSign.
std::string_view FirstSign(ThreeNumberKind kind, bool leftPlus) {
    if (kind == ThreeNumberKind::Subtraction) return kMinusSign;
    if (kind == ThreeNumberKind::Mixed && !leftPlus) return kMinusSign;
    return kPlusSign;
}

std::string_view SecondSign(ThreeNumberKind kind, bool leftPlus) {
    if (kind == ThreeNumberKind::Addition) return kPlusSign;
    if (kind == ThreeNumberKind::Mixed && !leftPlus) return kPlusSign;
    return kMinusSign;
}

} // namespace sansu
