#pragma once
// The stories of "Menu14_1ContentsScene": eleven short word problems with two numbers,
// some telling an addition and some a subtraction (nothing in the sentence names which),
// and the ranges their numbers are drawn from in each level.
//
// A story is rich text: "1Num1" stands for the first number L (written red), "2Num2" for
// the second number R (written blue). The stories carry no counter markers, so the fill-in
// replaces the two placeholders and nothing else.
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

inline constexpr int kEquationStoryCount = 11;

// What a story asks: 0 an addition, 1 a subtraction (the mode's m_nIsPlusMinus values).
inline constexpr int kStoryAddition = 0;
inline constexpr int kStorySubtraction = 1;

// The eleven stories and their operations, in problem-index order.
std::vector<std::string> EquationStoryTemplates();
std::vector<int> EquationStoryOperations();

// The story's text for the numbers: every "1Num1" becomes `left`, every "2Num2" `right`.
std::string EquationStoryText(std::string_view story, int left, int right);

// The range of L and of R for one operation of one level (both ends included). R's upper
// end is `rightHi`, or `rightHi` - L when `rightHiLessLeft` is set (level 1: 1 to 8 - L).
struct EquationNumberRule {
    int leftLo;
    int leftHi;
    int rightLo;
    int rightHi;
    bool rightHiLessLeft;

    // R's upper end for the drawn L. It may lie below rightLo (level 1, L = 8 or 9): the
    // draw then gives rightLo, as the platform's integer draw does for an empty range.
    int RightHiFor(int left) const { return rightHiLessLeft ? rightHi - left : rightHi; }
};

struct EquationLevelRules {
    EquationNumberRule addition;
    EquationNumberRule subtraction;

    const EquationNumberRule& For(int operation) const {
        return operation == kStorySubtraction ? subtraction : addition;
    }
};

// Level 1: sums 4 to 9 and differences within 9; level 2: sums 10 to 18, differences 5 to
// 10 from a teen; level 3: sums 11 to 19, differences 1 to 8 from a teen.
inline constexpr EquationLevelRules kEquationLevel1{{3, 8, 1, 8, true}, {5, 9, 1, 8, true}};
inline constexpr EquationLevelRules kEquationLevel2{{5, 9, 5, 9, false}, {10, 13, 3, 5, false}};
inline constexpr EquationLevelRules kEquationLevel3{{8, 13, 3, 6, false}, {10, 13, 5, 9, false}};

} // namespace sansu
