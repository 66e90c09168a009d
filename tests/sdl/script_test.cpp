// Reading scripts of scripted runs.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/script.h"
#include "support/fixture_assets.h"

namespace {

using eng::sdl::ParseScript;
using eng::sdl::ScriptCommand;
using Kind = eng::sdl::ScriptCommand::Kind;

// Parses a script that should hold exactly one command and returns it. The EXPECT checks do not
// stop the test, so both the message and the return value test for an empty list before taking
// element 0.
ScriptCommand Only(const std::string& line) {
    const auto script = ParseScript(line);
    EXPECT_TRUE(script.ok()) << (script.errors.empty() ? "" : script.errors[0]);
    EXPECT_EQ(script.commands.size(), 1u);
    return script.commands.empty() ? ScriptCommand{} : script.commands[0];
}

TEST(ScriptParseTest, ReadsEveryCommand) {
    const auto script = ParseScript(
        "# a comment\n"
        "\n"
        "wait 1.5\n"
        "tap StartButton\n"
        "tap -120 40.5\n"
        "drag 0 0 100 -50 0.25\n"
        "back\n"
        "shot first.png\n"
        "expect-scene MainMenuScene\n"
        "expect-text Title あか\\r\\nあお\n"
        "expect-pref PlayModeNumber 0\n"
        "print-pref PlayModeNumber\n");
    // These two checks are fatal because the indexing below relies on all ten commands being
    // there.
    ASSERT_TRUE(script.ok()) << script.errors[0];
    ASSERT_EQ(script.commands.size(), 10u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::TapObject);
    EXPECT_EQ(c[1].name, "StartButton");
    // Two numbers after tap make a point, while a single word makes an object name.
    EXPECT_EQ(c[2].kind, Kind::TapPoint);
    EXPECT_FLOAT_EQ(c[2].from.x, -120);
    EXPECT_FLOAT_EQ(c[2].from.y, 40.5f);
    EXPECT_EQ(c[3].kind, Kind::Drag);
    // A drag reads start x and y, end x and y, then seconds: "0 0 100 -50 0.25" ends at y -50
    // after a quarter of a second.
    EXPECT_FLOAT_EQ(c[3].to.y, -50);
    EXPECT_FLOAT_EQ(c[3].seconds, 0.25f);
    EXPECT_EQ(c[4].kind, Kind::Back);
    EXPECT_EQ(c[5].kind, Kind::Shot);
    EXPECT_EQ(c[5].name, "first.png");
    EXPECT_EQ(c[6].kind, Kind::ExpectScene);
    EXPECT_EQ(c[6].name, "MainMenuScene");
    EXPECT_EQ(c[7].kind, Kind::ExpectText);
    EXPECT_EQ(c[7].name, "Title");
    // The script holds the escapes as characters; the parsed value holds the real carriage return
    // and line feed.
    EXPECT_EQ(c[7].value, "あか\r\nあお");
    EXPECT_EQ(c[8].kind, Kind::ExpectPref);
    // The expected value stays text, even when it looks like a number.
    EXPECT_EQ(c[8].value, "0");
    EXPECT_EQ(c[9].kind, Kind::PrintPref);
    EXPECT_EQ(c[9].line, 12);
}

TEST(ScriptParseTest, TapOfOneNumberIsAnObjectName) {
    // Page buttons are named "1" to "8".
    const ScriptCommand c = Only("tap 3");
    // A lone number is not taken for half a point, or such buttons could not be tapped by name.
    EXPECT_EQ(c.kind, Kind::TapObject);
    EXPECT_EQ(c.name, "3");
}

TEST(ScriptParseTest, ExpectTextTakesTheRestOfTheLineVerbatim) {
    // A "#" starts no comment in this command, so colour tags survive, and so do the two spaces
    // before the last "#".
    const ScriptCommand c = Only("expect-text Message <color=#00CCDD>通常モード</color>：  # not a comment");
    EXPECT_EQ(c.value, "<color=#00CCDD>通常モード</color>：  # not a comment");
    // Leaving out the text is valid and expects an empty one, unlike expect-pref, where a missing
    // value is an error.
    EXPECT_EQ(Only("expect-text Empty").value, "");
    EXPECT_EQ(Only("expect-text Lines a\\nb").value, "a\nb");
}

TEST(ScriptParseTest, TrailingCommentsAndWindowsLineEnds) {
    const auto script = ParseScript("wait 2   # let the title settle\r\nback\r\n  # indented comment\r\n");
    ASSERT_TRUE(script.ok()) << script.errors[0];
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_FLOAT_EQ(script.commands[0].seconds, 2);
    // The source drops the comment, the blanks before it and the carriage return, so messages can
    // quote the bare command.
    EXPECT_EQ(script.commands[0].source, "wait 2");
    EXPECT_EQ(script.commands[1].kind, Kind::Back);
}

TEST(ScriptParseTest, EveryBadLineIsReportedWithItsNumber) {
    const char* bad[] = {
        "jump 3",              // unknown command
        "wait",                // no seconds
        "wait soon",           // not a number
        "wait -1",             // negative
        "wait 1e9",            // too long
        "wait nan",            // not finite
        "tap",                 // nothing to tap
        "drag 0 0 1 1",        // no seconds
        "drag 0 0 x 1 1",      // not a number
        "back now",            // stray argument
        "shot",                // no file
        "shot picture.jpg",    // not a PNG
        "shot ../escape.png",  // a folder
        "shot .png",           // no name
        "expect-scene",        // no scene
        "expect-scene A B",    // two names
        "expect-text",         // no object
        "expect-pref Key",     // no value
        "print-pref",          // no key
    };
    for (const char* line : bad) {
        const auto script = ParseScript(std::string("wait 1\n") + line + "\n");
        ASSERT_EQ(script.errors.size(), 1u) << line;
        // rfind with position 0 can match only at the start, so this checks the prefix.
        EXPECT_EQ(script.errors[0].rfind("line 2: ", 0), 0u) << script.errors[0];
        EXPECT_TRUE(script.commands.size() == 1) << line;
    }
}

TEST(ScriptParseTest, AllErrorsAreCollectedBeforeAnythingRuns) {
    const auto script = ParseScript("wait x\nshot a.png\nfly\n");
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_NE(script.errors[0].find("line 1"), std::string::npos);
    EXPECT_NE(script.errors[1].find("line 3"), std::string::npos);
}

TEST(ScriptParseTest, MissingFileIsAnError) {
    // A file that cannot be read comes back as an error in the result, not as an exception.
    const auto script = eng::sdl::ReadScript("/nonexistent/dir/script.txt");
    EXPECT_FALSE(script.ok());
}

TEST(ScriptParseTest, FilesThatAreNoScriptAreErrors) {
    testsupport::TempDir dir;
    const auto atLimit = dir.Path() / "at-limit.txt";
    const auto overLimit = dir.Path() / "over-limit.txt";
    // The limit itself is allowed: a file of exactly that many line feeds reads well, and one byte
    // more does not. Binary mode keeps each line feed a single byte on every platform. The
    // temporary streams close at the end of their statements, so the data is written before it is
    // read.
    std::ofstream(atLimit, std::ios::binary) << std::string(eng::sdl::kMaxScriptBytes, '\n');
    std::ofstream(overLimit, std::ios::binary) << std::string(eng::sdl::kMaxScriptBytes + 1, '\n');
    EXPECT_TRUE(eng::sdl::ReadScript(atLimit).ok());

    struct Case {
        std::filesystem::path file;
        const char* error;
    };
    // "/dev/zero" never ends and reports no useful size, so the reader has to stop by the bytes it
    // has read. A folder gets its own message.
    for (const Case& c : {Case{dir.Path(), "is a folder"}, Case{overLimit, "is longer than 1048576 bytes"},
                          Case{"/dev/zero", "is longer than 1048576 bytes"}}) {
        const auto script = eng::sdl::ReadScript(c.file);
        ASSERT_EQ(script.errors.size(), 1u) << c.file;
        EXPECT_NE(script.errors[0].find(c.file.string()), std::string::npos) << script.errors[0];
        EXPECT_NE(script.errors[0].find(c.error), std::string::npos) << script.errors[0];
        EXPECT_TRUE(script.commands.empty());
    }
}

TEST(ScriptParseTest, LineBreakEscapesRoundTrip) {
    // Only the escapes for carriage return and line feed are replaced; "\t" stays as two
    // characters.
    EXPECT_EQ(eng::sdl::UnescapeLineBreaks("a\\r\\nb\\nc\\t"), "a\r\nb\nc\\t");
    EXPECT_EQ(eng::sdl::EscapeLineBreaks("a\r\nb"), "a\\r\\nb");
}

} // namespace
