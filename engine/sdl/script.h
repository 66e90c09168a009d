#pragma once
// Scripts of scripted runs: one command a line, read and checked completely before any
// of them runs.
//
//   wait S                     run frames for S seconds
//   tap NAME | tap X Y         press and release on an object's centre, or at canvas X Y
//   drag X1 Y1 X2 Y2 S         press, move over S seconds, release
//   back                       the back key
//   shot NAME.png              write the current frame
//   expect-scene NAME          the active scene is NAME
//   expect-text NAME TEXT      the object's text is TEXT (the rest of the line; \r\n and
//                              \n stand for those line breaks)
//   expect-pref KEY VALUE      the stored value of KEY is VALUE ('-' for absent)
//   print-pref KEY             prints KEY=VALUE
//
// A line whose first non-blank character is '#' is a comment; so is the end of a line
// from a '#' after a blank, except in expect-text and expect-pref, whose values run to
// the end of the line. Blank lines are ignored.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng::sdl {

struct ScriptCommand {
    enum class Kind { Wait, TapObject, TapPoint, Drag, Back, Shot, ExpectScene, ExpectText, ExpectPref, PrintPref };
    Kind kind = Kind::Wait;
    int line = 0;          // 1-based line in the script
    std::string source;    // the command as written (without comment)
    float seconds = 0;     // wait, drag
    Vec2 from, to;         // tap X Y (from), drag
    std::string name;      // object, scene, pref key or shot file
    std::string value;     // expected text or pref value
};

struct Script {
    std::vector<ScriptCommand> commands;
    std::vector<std::string> errors; // "line N: ..." for every line that is wrong
    bool ok() const { return errors.empty(); }
};

// Longest wait or drag a script may ask for, in seconds.
inline constexpr float kMaxScriptSeconds = 3600;

// Longest script file, in bytes.
inline constexpr size_t kMaxScriptBytes = 1 << 20;

Script ParseScript(std::string_view text);
// Reads and parses a script file; a folder, a file that cannot be read or one longer than
// kMaxScriptBytes gives one error.
Script ReadScript(const std::filesystem::path& file);

// "\r\n" and "\n" written as backslash sequences, turned into the line breaks.
std::string UnescapeLineBreaks(std::string_view text);
// The reverse, for messages.
std::string EscapeLineBreaks(std::string_view text);

} // namespace eng::sdl
