/*
 * Holds the story templates and, in a second table, the operation each one asks for. The two
 * tables share one index, so a story and its operation must be taken with the same number. Once
 * two numbers are drawn for that operation, EquationStoryText puts them into the template.
 */
#include "contents/calc/equation_stories.h"

#include <array>

#include "contents/common/word_problem_text.h"

namespace sansu {
namespace {

// In problem-index order; the comment gives what the story asks.
constexpr std::array<const char*, kEquationStoryCount> kStories{
    // 0: addition
    "みんなで でんしゃに のりました。 いすが<color=#ff0000>1Num1こ</color>あいて いるので ひとり ずつ すわって のこり <color=#0000ff>2Num2にん</color>は たっています。 あわせて ひとは なんにん いるでしょうか。",
    // 1: subtraction
    "みんなで ばすに のりました。 <color=#ff0000>1Num1にん</color>のうち <color=#0000ff>2Num2にん</color>が いすに すわって のこりの ひとは たっています。 たっている ひとは なんにん いるでしょうか。",
    // 2: subtraction
    "あわせて <color=#ff0000>1Num1にん</color>で ボートに のりました。 <color=#0000ff>2Num2こ</color> あいて いる いすに ひとり ずつ すわって のこりの ひとは たっています。 たっている ひとは なんにん いるでしょうか。",
    // 3: addition
    "みんなで みかんを たべる ところです。 <color=#ff0000>1Num1にん</color>に ひとつ ずつ くばると みかんが <color=#0000ff>2Num2こ</color> あまりました。 みかんは ぜんぶで なんこ あるでしょうか。",
    // 4: addition
    "みんなで えいがかんに いきました。 <color=#ff0000>1Num1こ</color> あいている いすに ひとり ずつ すわって のこりの <color=#0000ff>2Num2にん</color>は たっています。 ひとは あわせて なんにん いるでしょうか。",
    // 5: addition
    "みんなで いちごを たべる ところです。 <color=#ff0000>1Num1にん</color>に ひとつ ずつ くばると いちごが <color=#0000ff>2Num2こ</color> あまりました。 いちごは ぜんぶで なんこ あるでしょうか。",
    // 6: subtraction
    "<color=#ff0000>1Num1にん</color>で あそんでいます。 そのなかで <color=#0000ff>2Num2にん</color> かえりました。 のこって いるのは なんにん でしょうか。",
    // 7: subtraction
    "りんごが <color=#ff0000>1Num1こ</color> あります。 <color=#0000ff>2Num2にん</color>が 1こ ずつ たべると なんこ のこる でしょう。",
    // 8: addition
    "おとこのこが <color=#ff0000>1Num1にん</color> います。 おんなのこは おとこのこ より <color=#0000ff>2Num2にん</color> おおいです。 おんなのこは なんにん いるでしょう。",
    // 9: subtraction
    "あかと しろの いろがみが あわせて <color=#ff0000>1Num1まい</color> あります。 そのうち しろは <color=#0000ff>2Num2まい</color> です。 あかは なんまい でしょうか。",
    // 10: addition
    "<color=#ff0000>1Num1にん</color>が おにぎりを 1こ ずつ たべると <color=#0000ff>2Num2こ</color> あまります。 おにぎりは ぜんぶで なんこ ありますか。",
};

// Entry i belongs to story i: story 7, where apples are eaten, is a subtraction. Insert or move an
// entry in both tables at once. Too few values here would still compile, with the rest filled with
// 0, which means addition.
constexpr std::array<int, kEquationStoryCount> kOperations{
    kStoryAddition,    kStorySubtraction, kStorySubtraction, kStoryAddition,    kStoryAddition, kStoryAddition,
    kStorySubtraction, kStorySubtraction, kStoryAddition,    kStorySubtraction, kStoryAddition,
};

} // namespace

// Builds new strings on each call, so the caller may change its copy. Every slot of the table
// needs a text, because a std::string cannot be made from a null pointer.
std::vector<std::string> EquationStoryTemplates() { return {kStories.begin(), kStories.end()}; }

std::vector<int> EquationStoryOperations() { return {kOperations.begin(), kOperations.end()}; }

// The position in the array ties each number to its placeholder, left to the first and right to
// the second. In a subtraction left is the whole amount: story 7 with 12 and 5 tells of 12 apples
// and 5 people, and asks for 7. The colour tags stay in the result.
std::string EquationStoryText(std::string_view story, int left, int right) {
    const std::array<int, 2> numbers{left, right};
    return FillPlaceholders(story, numbers);
}

} // namespace sansu
