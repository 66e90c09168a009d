#include "engine/sdl/line_breaks.h"

#include <string_view>

namespace eng::sdl {
namespace {

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

bool IsHiragana(char32_t c) { return c >= U'\u3041' && c <= U'\u309F'; }
bool IsKatakana(char32_t c) { return (c >= U'\u30A1' && c <= U'\u30FA') || c == U'\u30FC'; }
bool IsKanji(char32_t c) { return (c >= U'\u4E00' && c <= U'\u9FFF') || c == U'\u3005'; }
bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19'); }
bool IsSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Particles (and the て of a te-form) that end a phrase when a new word follows.
constexpr std::u32string_view kPhraseEnders = U"をはがてにのともへや";
// Particles that lean on the phrase before them: "しても", "には", "との" stay whole.
constexpr std::u32string_view kLeaners = U"もはをがのにとへ";
// Punctuation after which a line may always end.
constexpr std::u32string_view kClosers = U"、。，．！？!?」』）］｝〕〉》】)]}";
// Opening brackets never end a line.
constexpr std::u32string_view kOpeners = U"「『（［｛〔〈《【([{";

} // namespace

bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kSet =
        U"、。，．,.・：；:;？！?!ー～」』）］｝〕〉》】〙〗’”)]}"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々";
    return In(kSet, c);
}

bool IsPhraseBreak(char32_t beforeThat, char32_t before, char32_t after) {
    if (NoLineStart(after) || In(kOpeners, before) || IsSpace(after)) return false;
    if (In(kClosers, before)) return true;
    if (!IsHiragana(before)) return false;
    // A kana word followed by kanji, katakana or a number: a new word begins.
    if (IsKanji(after) || IsKatakana(after) || IsDigit(after)) return true;
    const bool wordBefore = beforeThat != 0 && !IsSpace(beforeThat);
    return wordBefore && In(kPhraseEnders, before) && IsHiragana(after) && !In(kLeaners, after);
}

} // namespace eng::sdl
