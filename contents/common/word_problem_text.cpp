/*
 * Holds the tables of counted things and turns sentence templates into question text.
 * FillWordProblem makes two passes with the same numbers: FillPlaceholders writes the decimals,
 * then ApplyCounterSoundChange swaps each marked counter word for the form that fits its number.
 * The tables are views of string literals and stay valid for the whole run, while the column lists
 * are fresh copies a mode may own.
 */
#include "contents/common/word_problem_text.h"

#include <algorithm>
#include <array>

namespace sansu {
namespace {

constexpr std::array<ObjectTableRow, kObjectTableRows> kObjectTable{{
    {"Object/apple", "りんご", "こ", "を たべました。"},
    {"Object/ninjin", "にんじん", "ほん", "を たべました。"},
    {"Object/book", "ほん", "さつ", "を あげました"},
    {"Object/car", "くるま", "だい", "が でかけました。"},
    {"Object/ushi", "うし", "とう", "が にげました。"},
    {"Object/niwatori", "にわとり", "わ", "が にげました。"},
    {"Object/fish", "さかな", "ひき", "が にげました。"},
    {"Object/happa", "はっぱ", "まい", "を なくしました。"},
}};

constexpr std::array<ThingPair, kPairTableRows> kPairTable{{
    {"りんご", "いちご"},
    {"にんじん", "なす"},
    {"ずかん", "えほん"},
    {"じどうしゃ", "ばす"},
    {"うし", "うま"},
    {"にわとり", "すずめ"},
    {"さかな", "かに"},
}};

constexpr std::string_view kHiki = "ひき";
constexpr std::string_view kHon = "ほん";
// Both passes stop at this limit, so a fourth number is ignored.
constexpr int kMaxPlaceholders = 3;

template <class Column>
std::vector<std::string> ColumnOf(int rows, Column column) {
    // Clamping keeps the loop inside the table: -1 rows gives an empty list and 20 gives eight
    // entries.
    const int count = std::clamp(rows, 0, kObjectTableRows);
    std::vector<std::string> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) list.emplace_back(column(kObjectTable[i]));
    return list;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that itself contains `from` is
    // not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "1Num1", "2ひき2": the digit k around a middle part.
std::string Marker(int k, std::string_view middle) {
    const std::string digit = std::to_string(k);
    return digit + std::string(middle) + digit;
}

} // namespace

std::span<const ObjectTableRow> ObjectTable() { return kObjectTable; }

std::vector<std::string> ObjectImageList(int rows) {
    return ColumnOf(rows, [](const ObjectTableRow& r) { return r.image; });
}
std::vector<std::string> ObjectNameList(int rows) {
    return ColumnOf(rows, [](const ObjectTableRow& r) { return r.thing; });
}
std::vector<std::string> ObjectCounterList(int rows) {
    return ColumnOf(rows, [](const ObjectTableRow& r) { return r.counter; });
}
std::vector<std::string> ObjectVerbList(int rows) {
    return ColumnOf(rows, [](const ObjectTableRow& r) { return r.verb; });
}

std::span<const ThingPair> PairTable() { return kPairTable; }

std::string CounterForNumber(std::string_view counter, int number) {
    const bool half = number == 1 || number == 6 || number == 8; // ぴき, ぽん
    const bool voiced = number == 3;                             // びき, ぼん
    // For ひき, 6 gives ぴき, 3 gives びき and 4 keeps ひき.
    if (counter == kHiki) return half ? "ぴき" : voiced ? "びき" : "ひき";
    if (counter == kHon) return half ? "ぽん" : voiced ? "ぼん" : "ほん";
    return std::string(counter);
}

std::string FillPlaceholders(std::string_view wordProblem, std::span<const int> numbers) {
    std::string text(wordProblem);
    const int count = std::min(static_cast<int>(numbers.size()), kMaxPlaceholders);
    // Placeholder k takes numbers[k - 1]. With only two numbers, a "3Num3" stays in the text
    // unchanged.
    for (int k = 1; k <= count; ++k) ReplaceAll(text, Marker(k, "Num"), std::to_string(numbers[k - 1]));
    return text;
}

std::string ApplyCounterSoundChange(std::string text, std::span<const int> numbers) {
    std::string_view counter;
    // Finding the bare word is enough to choose the counter. A text that merely names ほん as a
    // thing gets through unchanged, since no digit-framed marker matches.
    if (text.find(kHiki) != std::string::npos)
        counter = kHiki;
    else if (text.find(kHon) != std::string::npos)
        counter = kHon;
    else
        return text;
    const int count = std::min(static_cast<int>(numbers.size()), kMaxPlaceholders);
    // With 3 as the second number, "2Num22ひき2" arrives here as "32ひき2"; the marker "2ひき2" is
    // replaced and the text reads "3びき".
    for (int k = 1; k <= count; ++k) ReplaceAll(text, Marker(k, counter), CounterForNumber(counter, numbers[k - 1]));
    return text;
}

std::string FillWordProblem(std::string_view wordProblem, std::span<const int> numbers) {
    return ApplyCounterSoundChange(FillPlaceholders(wordProblem, numbers), numbers);
}

} // namespace sansu
