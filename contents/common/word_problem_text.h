#pragma once
// The things the picture and word problems count, and the sentences that tell them.
//
// Object table: eight rows, addressed by the problem index 0..7 - the picture's resource
// path, the thing's name, its counter word and (6_2) the verb phrase of its story:
//
//     0 "Object/apple"    りんご    こ    を たべました。
//     1 "Object/ninjin"   にんじん  ほん  を たべました。
//     2 "Object/book"     ほん      さつ  を あげました      (no full stop)
//     3 "Object/car"      くるま    だい  が でかけました。
//     4 "Object/ushi"     うし      とう  が にげました。
//     5 "Object/niwatori" にわとり  わ    が にげました。
//     6 "Object/fish"     さかな    ひき  が にげました。
//     7 "Object/happa"    はっぱ    まい  を なくしました。
//
// A mode keeps its own copy of the columns it uses as parallel string lists, built each
// time its level starts (ObjectImageList ...); some use only the first rows.
//
// Pair table: the two things a how-many-more problem sets against each other (rows 0..6).
//
// Word-problem template: rich text (colour tags are left to the text field) with number
// placeholders "1Num1", "2Num2", "3Num3" for the question's first, second and third
// number. Where the counter behind a placeholder changes its sound with the number, a
// marker follows the placeholder: "1ひき1" / "2ひき2" / "3ひき3" for ひき and "1ほん1" ...
// for ほん (the digit is the placeholder's). Every other counter is written plainly.
// FillWordProblem turns a template and the numbers into the question text.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sansu {

inline constexpr int kObjectTableRows = 8;
inline constexpr int kPairTableRows = 7;

struct ObjectTableRow {
    std::string_view image;   // sprite resource path of the thing's picture
    std::string_view thing;   // the thing's name
    std::string_view counter; // its counter word
    std::string_view verb;    // what happened to some of them (6_2's stories)
};

// The eight rows in index order.
std::span<const ObjectTableRow> ObjectTable();

// One column of the first `rows` rows (at most kObjectTableRows), as a mode keeps it.
std::vector<std::string> ObjectImageList(int rows = kObjectTableRows);
std::vector<std::string> ObjectNameList(int rows = kObjectTableRows);
std::vector<std::string> ObjectCounterList(int rows = kObjectTableRows);
std::vector<std::string> ObjectVerbList(int rows = kObjectTableRows);

struct ThingPair {
    std::string_view first;  // counted by the first (larger) number; written in red
    std::string_view second; // counted by the second number; written in blue
};

// The seven pairs in index order.
std::span<const ThingPair> PairTable();

// The counter word as it is said after `number`: ひき becomes ぴき after 1, 6 and 8 and
// びき after 3, ほん likewise ぽん and ぼん; every other number, and every other counter
// word, keeps the word as it is.
std::string CounterForNumber(std::string_view counter, int number);

// Step 1 of the fill-in: every "1Num1" becomes the first number in decimal, then every
// "2Num2" the second, then every "3Num3" the third (only as many as there are numbers).
std::string FillPlaceholders(std::string_view wordProblem, std::span<const int> numbers);

// Step 2: the counter sound change on a filled text. A text that holds ひき has every
// marker "kひきk" replaced by CounterForNumber("ひき", number k), k = 1, 2, 3 in turn;
// otherwise a text that holds ほん has its "kほんk" markers replaced the same way; any
// other text is returned as it is. (One sentence never mixes the two kinds of marker.)
std::string ApplyCounterSoundChange(std::string text, std::span<const int> numbers);

// Both steps: the question text of a template for the question's numbers.
std::string FillWordProblem(std::string_view wordProblem, std::span<const int> numbers);

} // namespace sansu
