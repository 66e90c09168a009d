#pragma once
// The question rules of the three-number calculations (topic 10): three numbers L, C, R
// chained by two operations, 10_1 L + C + R, 10_2 L - C - R and 10_3 either L + C - R
// (the pattern "plus, minus", leftPlus true) or L - C + R (leftPlus false).
//
// Ranges include both ends. L never repeats the previous question's L (the no-repeat draw
// against `leftMemory`); C and R are drawn after it, in that order, from bounds that keep
// every intermediate result and the answer in range. Where a bound falls one below its
// lower end (R from 1 to 8 - L - C with L + C = 8), the draw gives the lower end.
//
//   10_1  level 1 and stories  L 1..7    C 1..8-L            R 1..8-L-C             3..9
//         level 2              L 4..9    C 1..13-L           R 1..13-L-C            6..14
//         level 3              L 3..9    C 5..9 if L<=5,     R 5..9 if L+C<=10,     12..19
//                                          else 1..8           else 1..19-L-C
//   10_2  level 1              L 3..6    C 1..L-3            R 1..L-C-1             1..4
//         level 2              L 5..9    (as level 1)                               1..7
//         level 3              L 10..14  (as level 1)                               1..12
//         stories              L 3..9    (as level 1)                               1..7
//   10_3  + -  level 1, stories L 1..5   C 1..5              R 1..L+C-1             1..9
//         - +  level 1, stories L 3..5   C 1..L-1            R 1..C-L+5             2..5
//         + -  level 2         L 3..8    C 1..8-L            R 1..L+C-1             1..8
//         - +  level 2         L 5..9    C 1..L-1            R 1..C-L+9             2..9
//         + -  level 3         L 10..15  C 1..4              R 1..5                 6..18
//         - +  level 3         L 10..15  C 1..5              R 1..4                 6..18
#include <string_view>

namespace sansu {

enum class ThreeNumberKind {
    Addition,    // 10_1
    Subtraction, // 10_2
    Mixed,       // 10_3
};

// The rows a question is drawn from: a level's (1 to 3) or the word problems' (level 4).
inline constexpr int kThreeNumberStoryLevel = 4;

struct ThreeNumberQuestion {
    int left = 0;
    int center = 0;
    int right = 0;
    int answer = 0;
    bool leftPlus = true; // the pattern the numbers were drawn for (only 10_3 uses it)

    bool operator==(const ThreeNumberQuestion&) const = default;
};

// Draws L, C and R for the level and computes the answer. `leftPlus` picks the pattern in
// 10_3 and is ignored otherwise. L is drawn against `leftMemory` and stored there. A level
// outside 1 to 4 is logged and drawn as level 1.
ThreeNumberQuestion DrawThreeNumbers(ThreeNumberKind kind, int level, bool leftPlus, int& leftMemory);

// 10_3 levels 1 to 3: the pattern of the new question, a random 0 or 1 (1 is "plus, minus").
bool DrawOperatorPattern();

// The result of L op C op R for the kind (and, in 10_3, the pattern).
int ThreeNumberAnswer(ThreeNumberKind kind, bool leftPlus, int left, int center, int right);

// The two signs written between the numbers, full-width: "＋", "－".
inline constexpr std::string_view kPlusSign = "＋";
inline constexpr std::string_view kMinusSign = "－";
// The first and second sign of the kind (and pattern).
std::string_view FirstSign(ThreeNumberKind kind, bool leftPlus);
std::string_view SecondSign(ThreeNumberKind kind, bool leftPlus);

} // namespace sansu
