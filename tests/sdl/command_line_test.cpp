// The app's command line.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/sdl/command_line.h"
#include "engine/services/date_time.h"
#include "support/fixture_assets.h"

namespace {

using eng::sdl::ParseCommandLine;
using Args = std::vector<std::string>;

// An empty list is a valid command line. The seed is optional, so false here means that none was
// given, not that it is 0.
TEST(CommandLineTest, NoArgumentsOpensTheWindow) {
    const auto r = ParseCommandLine({});
    ASSERT_TRUE(r.options);
    EXPECT_FALSE(r.options->headless);
    EXPECT_FALSE(r.options->seed);
}

// Mixes "--name value" and "--name=value" in one call, so a value taken from the wrong argument
// would show up in a neighbouring option.
TEST(CommandLineTest, ReadsWindowOptionsInBothForms) {
    testsupport::TempDir dir;
    const auto font = dir.Path() / "font.ttf";
    // The font has to be an existing file, since a missing path is refused below. One byte is
    // enough, because parsing does not look at the content.
    std::ofstream(font) << "x";
    const auto r = ParseCommandLine({"--data-dir", "/tmp/d", "--scene=MainMenuScene", "--seed", "42", "--font",
                                     font.string()});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(*r.options->dataDir, "/tmp/d");
    EXPECT_EQ(*r.options->scene, "MainMenuScene");
    EXPECT_EQ(*r.options->seed, 42u);
    EXPECT_EQ(*r.options->font, font);
}

TEST(CommandLineTest, ReadsScriptedRunOptions) {
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so it must not pass through a
    // signed or floating type. The date is a leap day, and the clock text is read as UTC.
    const auto r = ParseCommandLine({"--headless", "--script", "s.txt", "--out", "shots", "--clock",
                                     "2024-02-29 13:45", "--seed=18446744073709551615"});
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    EXPECT_EQ(*r.options->script, "s.txt");
    EXPECT_EQ(*r.options->outDir, "shots");
    EXPECT_EQ(*r.options->clockUtcTicks, eng::TicksFromCivil(2024, 2, 29, 13, 45));
    EXPECT_EQ(*r.options->seed, 18446744073709551615u);
}

TEST(CommandLineTest, ScreenSizeOfAScriptedRun) {
    // A size is taken only together with a scripted run, so each case adds it to a command line
    // that is complete without it. Any refusal is then due to the size.
    const Args run{"--headless", "--script", "s", "--out", "o"};
    auto with = [&](const std::string& size) {
        Args args = run;
        args.push_back("--size=" + size);
        return ParseCommandLine(args);
    };
    // Without the option the size stays unset rather than holding a default.
    EXPECT_FALSE(ParseCommandLine(run).options->size);
    EXPECT_EQ(*with("616x1334").options->size, (eng::sdl::PixelSize{616, 1334}));
    // Both limits are inclusive: 100 and 4096 pass, while 99 and 4097 are refused below.
    EXPECT_EQ(*with("100x4096").options->size, (eng::sdl::PixelSize{100, 4096}));
    // Besides the limits, these cover missing parts, a capital X, a third number, a sign, spaces,
    // a fraction and a number too large for an int.
    for (const char* bad : {"", "616", "616x", "x1334", "616X1334", "616x1334x2", "99x1334", "616x4097", "-616x1334",
                            "616 x 1334", "6.5x1334", "616x99999999999"}) {
        const auto r = with(bad);
        EXPECT_FALSE(r.options) << bad;
        EXPECT_NE(r.error.find("--size needs WIDTHxHEIGHT"), std::string::npos) << bad << ": " << r.error;
    }
}

TEST(CommandLineTest, HelpAndVersionNeedNothingElse) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).options->help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).options->help);
    EXPECT_TRUE(ParseCommandLine({"--version"}).options->version);
}

// Covers unknown names, missing or empty values, numbers out of range, and options that are valid
// alone but not in that combination. For example, --headless with --script still lacks --out, and
// --clock is refused without a headless run.
TEST(CommandLineTest, WrongCommandLinesAreRefusedWithAReason) {
    // Each list needs at least one argument, because the failure messages read args[0].
    const Args wrong[] = {
        {"--frobnicate"},
        {"-x"},
        {"stray"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--seed", "99999999999999999999"},
        {"--seed="},
        {"--scene", ""},
        {"--data-dir="},
        {"--font", "/nonexistent/font.ttf"},
        {"--headless"},
        {"--headless", "--script", "s.txt"},
        {"--script", "s.txt", "--out", "o"},
        {"--clock", "2026-01-05 00:00"},
        {"--headless", "--script", "s", "--out", "o", "--clock", "tomorrow"},
        {"--headless=1", "--script", "s", "--out", "o"},
        {"--size", "616x1334"}, // a window's size is the user's
        {"--headless", "--monkey", "10", "--size", "616x1334"},
    };
    for (const Args& args : wrong) {
        const auto r = ParseCommandLine(args);
        EXPECT_FALSE(r.options) << args[0];
        EXPECT_FALSE(r.error.empty()) << args[0];
    }
}

// A path is refused when it is a file or leads through one.
TEST(CommandLineTest, TheDataFolderMustBeAFolder) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "progress.db";
    std::ofstream(file) << "x";
    for (const auto& dataDir : {file, file / "sansu"}) {
        const auto r = ParseCommandLine({"--headless", "--monkey", "100", "--data-dir", dataDir.string()});
        EXPECT_FALSE(r.options) << dataDir;
        // The message names the file that is in the way, not the path that was asked for: for
        // progress.db/sansu it reports progress.db.
        EXPECT_EQ(r.error, "--data-dir needs a folder, but '" + file.string() + "' is a file");
    }
    // A folder that does not exist yet is accepted, even when its parent is missing too, as with
    // new/sansu.
    for (const auto& dataDir : {dir.Path(), dir.Path() / "new" / "sansu"})
        EXPECT_TRUE(ParseCommandLine({"--data-dir", dataDir.string()}).options) << dataDir;
}

// A plain substring search: it proves that each name appears in the text, not that its description
// is right. A new option has to be added to this list to be covered.
TEST(CommandLineTest, UsageNamesEveryOption) {
    const std::string usage = eng::sdl::UsageText();
    for (const char* option : {"--data-dir", "--scene", "--seed", "--font", "--version", "--help", "--headless",
                               "--script", "--out", "--clock", "--size"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
