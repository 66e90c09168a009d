#pragma once
// Finds the Japanese UI font (Noto Sans CJK JP) through fontconfig.
#include <optional>
#include <string>

namespace eng::sdl {

// The family the app's text is drawn in.
inline constexpr const char* kJapaneseFontFamily = "Noto Sans CJK JP";

struct FontFile {
    std::string path;
    long faceIndex = 0; // face inside a font collection (.ttc)
    bool operator==(const FontFile&) const = default;
};

struct FontSet {
    std::optional<FontFile> regular;
    std::optional<FontFile> bold; // empty: bold is drawn by emboldening the regular face
    bool fromCommandLine = false; // a given file that cannot be opened falls back to the system's font
};

// Noto Sans CJK JP regular and bold. A missing family falls back to fontconfig's best
// Japanese match, with one log line; no font at all gives an empty set and a log line.
// Characters the chosen font lacks are drawn with other fonts (font_fallback.h).
FontSet FindJapaneseFonts();

// A font given on the command line: that file (face 0) for regular and bold text.
FontSet FontSetFromFile(const std::string& path);

} // namespace eng::sdl
