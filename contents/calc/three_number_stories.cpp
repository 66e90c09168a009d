/*
 * Supplies the wording of the story problems as constant tables whose index is the story number.
 * The same index picks the template, the picture from the object list and, for the mixed kind, the
 * pattern flag, so moving a story means moving its entry in each table. The numbers are drawn from
 * the flag and not from the words: a mixed story whose text adds and then takes away needs true at
 * its index. Markers can adjoin without a separator, as in "1Num11ほん1", which is "1Num1" followed
 * by "1ほん1".
 */
#include "contents/calc/three_number_stories.h"

#include <array>

namespace sansu {
namespace {

// The stories in object-table order: apple, carrot, book, car, cow, chicken, fish. "1Num1",
// "2Num2" and "3Num3" take L, C and R; "1ほん1" ... and "1ひき1" ... mark the counters that
// change their sound with the number (word_problem_text.h).

// 10_1: L + C + R.
constexpr std::array<std::string_view, kThreeNumberStories> kAdditionStories{
    "<color=#0000ff>りんご</color>が <color=#ff0000>1Num1こ</color> ありました。 つぎのひ <color=#ff0000>2Num2こ</color> かい だしました。 さらに おとう さんから <color=#ff0000>3Num3こ</color> もらいました。 <color=#0000ff>りんご</color>は ぜんぶで なんこ あるでしょう？",
    "<color=#0000ff>にんじん</color>を <color=#ff0000>1Num11ほん1</color> たべました。 つぎのひ <color=#ff0000>2Num22ほん2</color> たべました。 さらに <color=#ff0000>3Num33ほん3</color> たべました。 <color=#0000ff>にんじん</color>を ぜんぶで なんぼん たべた でしょうか？",
    "<color=#0000ff>ほん</color>を <color=#ff0000>1Num1さつ</color> もっています。 <color=#ff0000>2Num2さつ</color> かりました。 つぎのひ <color=#ff0000>3Num3さつ</color> かりました。 <color=#0000ff>ほん</color>は ぜんぶで なんさつ あるでしょう？",
    "<color=#0000ff>じどうしゃ</color>が <color=#ff0000>1Num1だい</color> はいって きました。 また <color=#ff0000>2Num2だい</color> はいって きました。 さらに うしろから <color=#ff0000>3Num3だい</color> はいって きました。 <color=#0000ff>じどうしゃ</color>は ぜんぶで なんだい でしょう？",
    "<color=#0000ff>うし</color>が <color=#ff0000>1Num1とう</color> います。 つぎのひ <color=#ff0000>2Num2とう</color> やってきました。 さらに<color=#ff0000>3Num3とう</color>が やってきました。 <color=#0000ff>うし</color>は ぜんぶで なんとう いるでしょう？",
    "<color=#0000ff>にわとり</color>が <color=#ff0000>1Num1わ</color> います。 つぎのひ<color=#ff0000>2Num2わ</color> やって きました。 さらに <color=#ff0000>3Num3わ</color> やって きました。 <color=#0000ff>にわとり</color>は ぜんぶで なんわ いるでしょうか？",
    "<color=#0000ff>さかな</color>が <color=#ff0000>1Num11ひき1</color> います。 <color=#ff0000>2Num22ひき2</color> やって きました。 さらに <color=#ff0000>3Num33ひき3</color>が およいで きました。 <color=#0000ff>さかな</color>は ぜんぶで なんびき いるでしょう？",
};

// 10_2: L - C - R.
constexpr std::array<std::string_view, kThreeNumberStories> kSubtractionStories{
    "<color=#0000ff>りんご</color>が <color=#ff0000>1Num1こ</color> あります。 ママが <color=#ff0000>2Num2こ</color> たべました。 そして パパが <color=#ff0000>3Num3こ</color> たべました。 <color=#0000ff>りんご</color>は なんこ のこって いるでしょう？",
    "<color=#0000ff>にんじん</color>が <color=#ff0000>1Num11ほん1</color> あります。 ひる ごはんに <color=#ff0000>2Num22ほん2</color> つかいました。 つぎの あさ ごはんに <color=#ff0000>3Num33ほん3</color> つかいました。 <color=#0000ff>にんじん</color>は なんぼん のこって いるでしょうか？",
    "としょかんで<color=#0000ff>ほん</color>を <color=#ff0000>1Num1さつ</color> かりました。 <color=#ff0000>2Num2さつ</color> よみおわり かえしました。 つぎのひ <color=#ff0000>3Num3さつ</color> かえしました。<color=#0000ff>ほん</color>は なんさつ のこって いるでしょう？",
    "ちゅうしゃじょうに<color=#0000ff>じどうしゃ</color>が <color=#ff0000>1Num1だい</color> あります。 <color=#ff0000>2Num2だい</color> が でて いきました。 さらに <color=#ff0000>3Num3だい</color> が でて いきました。 <color=#0000ff>じどうしゃ</color>は なんだい のこって いるでしょうか？",
    "<color=#0000ff>うし</color>が <color=#ff0000>1Num1とう</color> います。 <color=#ff0000>2Num2とう</color>が にげました。 さらに <color=#ff0000>3Num3とう</color>が にげました。 <color=#0000ff>うし</color>は なんとう のこって いるでしょう？",
    "<color=#0000ff>にわとり</color>が <color=#ff0000>1Num1わ</color> います。 <color=#ff0000>2Num2わ</color>が にげました。 さらに <color=#ff0000>3Num3わ</color> にげました。 <color=#0000ff>にわとり</color>は なんわ のこって いるでしょう？",
    "<color=#0000ff>さかな</color>が <color=#ff0000>1Num11ひき1</color> います。 <color=#ff0000>2Num22ひき2</color> にげました。 さらに <color=#ff0000>3Num33ひき3</color>が にげました。 <color=#0000ff>さかな</color>は なんびき のこって いるでしょう？",
};

// 10_3: L + C - R or L - C + R, by the story (kMixedPatterns).
constexpr std::array<std::string_view, kThreeNumberStories> kMixedStories{
    "<color=#0000ff>りんご</color>が <color=#ff0000>1Num1こ</color> ありました。 つぎのひ <color=#ff0000>2Num2こ</color> かい だしました。 おとう さんから <color=#ff0000>3Num3こ</color> たべました。 <color=#0000ff>りんご</color>は ぜんぶで なんこ あるでしょう？",
    "<color=#0000ff>にんじん</color>が <color=#ff0000>1Num11ほん1</color> あります。 つぎのひ <color=#ff0000>2Num22ほん2</color> たべました。 よる <color=#ff0000>3Num33ほん3</color> かいだしました。 <color=#0000ff>にんじん</color>はいま なんぼん ありますか？",
    "<color=#0000ff>ほん</color>を <color=#ff0000>1Num1さつ</color> かりました。 <color=#ff0000>2Num2さつ</color> かりました。 つぎのひ <color=#ff0000>3Num3さつ</color> かえしました。 <color=#0000ff>ほん</color>は ぜんぶで なんさつ あるでしょう？",
    "ちゅうしゃじょうに <color=#0000ff>じどうしゃ</color>が <color=#ff0000>1Num1だい</color> はいって きました。 また <color=#ff0000>2Num2だい</color> はいって きました。そのあと <color=#ff0000>3Num3だい</color> でて いきました。 <color=#0000ff>じどうしゃ</color>は ぜんぶで なんだい でしょう？",
    "<color=#0000ff>うし</color>が <color=#ff0000>1Num1とう</color> います。 <color=#ff0000>2Num2とう</color> にげました。 つぎのひ <color=#ff0000>3Num3とう</color>が やってきました。 <color=#0000ff>うし</color>は ぜんぶで なんとう いるでしょう？",
    "<color=#0000ff>にわとり</color>が <color=#ff0000>1Num1わ</color> います。 <color=#ff0000>2Num2わ</color> やって きました。 つぎのひ <color=#ff0000>3Num3わ</color> にげました。 <color=#0000ff>にわとり</color>は ぜんぶで なんわ いるでしょうか？",
    "<color=#0000ff>さかな</color>が <color=#ff0000>1Num11ひき1</color> います。 <color=#ff0000>2Num22ひき2</color> にげました。 つぎのひ <color=#ff0000>3Num33ひき3</color>が およいで きました。 <color=#0000ff>さかな</color>は ぜんぶで なんびき いるでしょう？",
};

// 10_3: true = L ＋ C － R, false = L － C ＋ R, in story order.
constexpr std::array<bool, kThreeNumberStories> kMixedPatterns{true, false, true, true, false, true, false};

} // namespace

// The span points into a constexpr array with static storage, so a caller may keep it for the
// whole run; the same holds for the three functions below. With L = 2, C = 3 and R = 2 each of
// these stories asks for 7.
std::span<const std::string_view> AdditionStories() { return kAdditionStories; }
// Each story takes two amounts away from the first. The draw ends R at L - C - 1, so something is
// left over: L = 7 and C = 3 allow R up to 3, and R = 3 leaves 1.
std::span<const std::string_view> SubtractionStories() { return kSubtractionStories; }
// Story 0 (apples) adds and then takes away, so L = 3, C = 4, R = 2 gives 5; story 1 (carrots)
// takes away first, so L = 4, C = 2, R = 3 also gives 5.
std::span<const std::string_view> MixedStories() { return kMixedStories; }
// A span needs contiguous bools, which the array has; a std::vector<bool> packs its values and
// could not be returned this way. The array's length is tied to kThreeNumberStories, like the
// templates', but a shorter initializer list would still compile and fill the tail with false.
std::span<const bool> MixedStoryPatterns() { return kMixedPatterns; }

} // namespace sansu
