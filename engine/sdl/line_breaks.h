#pragma once
// Where a line of Japanese text may break. Japanese has no spaces between words, so the
// wrapper looks for the ends of phrases: after a space or punctuation, after a particle
// that closes a phrase, and where kana turn into kanji, katakana or digits.
namespace eng::sdl {

// Characters that must not begin a line: closing punctuation, small kana, the long-vowel
// mark and the iteration mark.
bool NoLineStart(char32_t c);

// Whether a line may break between `before` and `after` (the space rule is the caller's:
// a space itself is always a break point and is dropped there). `beforeThat` is the
// character before `before`, or 0 at the start of a line of the text: a particle needs a
// word in front of it, so "はじめる" never breaks after its first は.
bool IsPhraseBreak(char32_t beforeThat, char32_t before, char32_t after);

} // namespace eng::sdl
