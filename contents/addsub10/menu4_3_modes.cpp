/*
 * Supplies the increase stories and pairs them with the sum range of each level; the course of a
 * question is left to CWordStoryMode. Both levels share one table, indexed by object-table row, so
 * a story has to stand at the row of the thing it tells about.
 */
#include "contents/addsub10/menu4_3_modes.h"

#include <array>

#include "contents/common/word_problem_text.h"

namespace sansu {
namespace {

// The stories by object-table row. "1Num1" and "2Num2" take the two addends; "1ほん1",
// "2ひき2" ... mark the counters that change their sound (word_problem_text.h). Template 3
// has an ideographic space before なんだい.
constexpr std::array<std::string_view, kObjectTableRows> kIncreaseStories{
    "<color=#0000ff>りんご</color>を <color=#ff0000>1Num1こ</color> たべ ました。 さらに <color=#ff0000>2Num2こ</color> たべ ました。 ぜんぶで <color=#0000ff>りんご</color>を なんこ たべた？",
    "<color=#0000ff>にんじん</color>を <color=#ff0000>1Num11ほん1</color> かい ました。 つぎのひ <color=#ff0000>2Num22ほん2</color>を かい ました。 ぜんぶで <color=#0000ff>にんじん</color>を なんぼん かった？",
    "<color=#0000ff>ほん</color>を <color=#ff0000>1Num1さつ</color> よみ ました。 つぎのひ <color=#ff0000>2Num2さつ</color>を よみ ました。 ぜんぶで <color=#0000ff>ほん</color>を なんさつ よんた？",
    "<color=#0000ff>くるま</color>が <color=#ff0000>1Num1だい</color> とおり ました。 さらに <color=#ff0000>2Num2だい</color> とおり ました。 ぜんぶで <color=#0000ff>くるま</color>は\u3000なんだい とおった？",
    "<color=#0000ff>うし</color>が <color=#ff0000>1Num1とう</color> います。 あとから <color=#ff0000>2Num2とう</color> やってき ました。 ぜんぶで <color=#0000ff>うし</color>は なんとう いる？",
    "<color=#0000ff>にわとり</color>が <color=#ff0000>1Num1わ</color> います。 あとから <color=#ff0000>2Num2わ</color> やってき ました。 ぜんぶで <color=#0000ff>にわとり</color>は なんわいる？",
    "<color=#0000ff>さかな</color>を <color=#ff0000>1Num11ひき1</color> つかまえ ました。 さらに <color=#ff0000>2Num22ひき2</color> つかまえ ました。 ぜんぶで <color=#0000ff>さかな</color>を なんびき つかまえた？",
    "<color=#0000ff>はっぱ</color>を <color=#ff0000>1Num1まい</color> ひろい ました。 ばしょを かえて <color=#ff0000>2Num2まい</color> ひろい ました。 ぜんぶで <color=#0000ff>はっぱ</color>を なんまい ひろった？",
};

} // namespace

// The span points into a constant with static lifetime, so it may be kept. In a story, "1Num11ほん1"
// is two markers side by side, "1Num1" and then "1ほん1". The array's size is fixed by
// kObjectTableRows: a story too many doesn't compile, but one too few leaves an empty last entry
// without an error.
std::span<const std::string_view> IncreaseStories() { return kIncreaseStories; }

CMenu4_3ContentsSceneEasyMode::CMenu4_3ContentsSceneEasyMode()
    : CWordStoryMode(ModeLevel::Easy, {WordStoryKind::Increase, 2, 5}, kIncreaseStories) {}

// The ranges of the two levels meet at 5, so that sum can turn up in both.
CMenu4_3ContentsSceneNomalMode::CMenu4_3ContentsSceneNomalMode()
    : CWordStoryMode(ModeLevel::Nomal, {WordStoryKind::Increase, 5, 9}, kIncreaseStories) {}

} // namespace sansu
