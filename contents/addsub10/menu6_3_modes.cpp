/*
 * Supplies the story texts and number ranges for the two difference levels; the question flow
 * itself comes from CWordStoryMode. Both levels pass the same story table and differ only in level
 * and range, so a change of wording reaches both. The table has one story per pair-table row, and
 * its order must follow that table, since the things are named directly in the text.
 */
#include "contents/addsub10/menu6_3_modes.h"

#include <array>

#include "contents/common/word_problem_text.h"

namespace sansu {
namespace {

// The stories by pair-table row: the first thing (red) counted by "1Num1", the second
// (blue) by "2Num2"; "1ほん1", "2ひき2" ... mark the counters that change their sound. The
// spaces after が and は are ideographic spaces.
constexpr std::array<std::string_view, kPairTableRows> kDifferenceStories{
    "<color=#ff0000>りんご</color>が\u3000<color=#ff0000>1Num1こ</color> あります。\r\n<color=#0000ff>いちご</color>が\u3000<color=#0000ff>2Num2こ</color> あります。\r\n<color=#ff0000>りんご</color>は\u3000<color=#0000ff>いちご</color>より\r\nなん こ おおい？",
    "<color=#ff0000>にんじん</color>が\u3000<color=#ff0000>1Num11ほん1</color> あります。\r\n<color=#0000ff>なす</color>が\u3000<color=#0000ff>2Num22ほん2</color> あります。\r\n<color=#ff0000>にんじん</color>は\u3000<color=#0000ff>なす</color>より\r\nなん ぼん おおい？",
    "<color=#ff0000>ずかん</color>が\u3000<color=#ff0000>1Num1さつ</color> あります。\r\n<color=#0000ff>えほん</color>が\u3000<color=#0000ff>2Num2さつ</color> あります。\r\n<color=#ff0000>ずかん</color>は\u3000<color=#0000ff>えほん</color>より\r\nなん さつ おおい？",
    "<color=#ff0000>じどうしゃ</color>が\u3000<color=#ff0000>1Num1だい</color> あります。\r\n<color=#0000ff>ばす</color>が\u3000<color=#0000ff>2Num2だい</color> あります。\r\n<color=#ff0000>じどうしゃ</color>は\u3000<color=#0000ff>ばす</color>より\r\nなん だい おおい？",
    "<color=#ff0000>うし</color>が\u3000<color=#ff0000>1Num1とう</color> います。\r\n<color=#0000ff>うま</color>が\u3000<color=#0000ff>2Num2とう</color> います。\r\n<color=#ff0000>うし</color>は\u3000<color=#0000ff>うま</color>より\r\nなん とう おおい？",
    "<color=#ff0000>にわとり</color>が\u3000<color=#ff0000>1Num1わ</color> います。\r\n<color=#0000ff>すずめ</color>が\u3000<color=#0000ff>2Num2わ</color> います。\r\n<color=#ff0000>にわとり</color>は\u3000<color=#0000ff>すずめ</color>より\r\nなん わ おおい？",
    "<color=#ff0000>さかな</color>が\u3000<color=#ff0000>1Num11ひき1</color> います。\r\n<color=#0000ff>かに</color>が\u3000<color=#0000ff>2Num22ひき2</color> います。\r\n<color=#ff0000>さかな</color>は\u3000<color=#0000ff>かに</color>より\r\nなん びき おおい？",
};

} // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
// In a story, 1Num11ほん1 is two marks side by side, 1Num1 for the number and 1ほん1 for its counter.
std::span<const std::string_view> DifferenceStories() { return kDifferenceStories; }

// The larger count starts at 2, the smallest number that leaves a difference of at least 1 after a
// smaller count of 1.
CMenu6_3ContentsSceneEasyMode::CMenu6_3ContentsSceneEasyMode()
    : CWordStoryMode(ModeLevel::Easy, {WordStoryKind::Difference, 2, 5}, kDifferenceStories) {}

// A larger count of 5 can occur in both levels, as the ranges meet there.
CMenu6_3ContentsSceneNomalMode::CMenu6_3ContentsSceneNomalMode()
    : CWordStoryMode(ModeLevel::Nomal, {WordStoryKind::Difference, 5, 9}, kDifferenceStories) {}

} // namespace sansu
