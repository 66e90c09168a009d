// Scripted runs of the real binary: every command, failures with their line, scripts
// that cannot be parsed, and repeatable screenshots.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/pref_store.h"
#include "sdl/process_support.h"
#include "support/fixture_assets.h"

namespace {

using sdltest::ProcessResult;

// Starts the built binary as a child process with headless command lines and judges it from
// outside, by exit code, standard output, standard error and the files left in a temporary folder.
// Run writes the script and adds the usual options; tests that need another command line call
// RunProcess themselves. The expected codes are 0 for a finished run, 1 when a command or the
// scene fails, and 2 when the command line or script cannot be used. Runs within one test share
// the folder, so files of an earlier run stay until removed.
class ScriptedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(sdltest::SansuBinary()))
            << "build the app first: " << sdltest::SansuBinary();
    }

    // Runs a script against the front end's test scene.
    ProcessResult Run(const std::string& script, std::vector<std::string> extra = {}) {
        const auto file = dir.Path() / "script.txt";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the child process opens it.
        std::ofstream(file, std::ios::binary) << script;
        std::vector<std::string> args{"--headless", "--script", file.string(), "--out", Out().string(),
                                      "--scene", "FrontEndTestScene"};
        // Extras go last and may repeat an option set above: SceneThatDoesNotLoadFails passes a
        // second --scene and counts on that one taking effect.
        args.insert(args.end(), extra.begin(), extra.end());
        return sdltest::RunProcess(sdltest::SansuBinary(), args, dir.Path());
    }
    std::filesystem::path Out() const { return dir.Path() / "shots"; }

    testsupport::TempDir dir;
};

TEST_F(ScriptedRunTest, EveryCommandRuns) {
    const auto data = dir.Path() / "data";
    std::filesystem::create_directories(data);
    {
        // No save is called, so the values must be on disk once this block ends and the store is
        // gone; the child reads the same folder through --data-dir.
        auto store = eng::PrefStore::Open(eng::PrefFileIn(data));
        store->SetInt("PlayModeNumber", 1);
        store->SetString("Greeting", "こんにちは 世界");
    }
    // The doubled backslashes put the characters \r\n into the script as text, which keeps that
    // expect-text on one script line. A key that was never stored compares and prints as "-".
    const ProcessResult r = Run(
        "# all of them\n"
        "shot first.png\n"
        "wait 0.5\n"
        "tap TapButton\n"
        "tap 0 0\n"
        "drag -200 -400 200 -400 0.3\n"
        "back\n"
        "expect-scene FrontEndTestScene\n"
        "expect-text Label <color=#ff0000>あか</color>と<color=#0000FF>あお</color>\\r\\nすうじ 123\n"
        "expect-text TapButton タップ\n"
        "expect-pref PlayModeNumber 1\n"
        "expect-pref Greeting こんにちは 世界\n"
        "expect-pref Missing -\n"
        "print-pref PlayModeNumber\n"
        "print-pref Greeting\n"
        "print-pref Missing\n"
        "shot last.png\n",
        {"--data-dir", data.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The match is exact, so apart from the three print-pref lines nothing may reach standard
    // output.
    EXPECT_EQ(r.out, "PlayModeNumber=1\nGreeting=こんにちは 世界\nMissing=-\n");
    for (const char* name : {"first.png", "last.png"}) {
        SDL_Surface* shot = IMG_Load((Out() / name).string().c_str());
        ASSERT_NE(shot, nullptr) << name;
        EXPECT_EQ(shot->w, 750);
        EXPECT_EQ(shot->h, 1334);
        SDL_FreeSurface(shot);
    }
}

TEST_F(ScriptedRunTest, ScreenOfAnotherShape) {
    // The size swaps the sides of the default 750 x 1334 checked above, and the tap fails the run
    // if the button is not found in that shape.
    const ProcessResult r = Run("wait 0.3\ntap TapButton\nshot wide.png\n", {"--size", "1334x750"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    SDL_Surface* shot = IMG_Load((Out() / "wide.png").string().c_str());
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, 1334);
    EXPECT_EQ(shot->h, 750);
    SDL_FreeSurface(shot);
}

TEST_F(ScriptedRunTest, FailingCommandStopsTheRunWithItsLine) {
    const ProcessResult r = Run("wait 0.1\n\nexpect-scene MainMenuScene\nshot after.png\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("line 3: expect-scene MainMenuScene: the active scene is 'FrontEndTestScene'"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(Out() / "after.png"));
}

TEST_F(ScriptedRunTest, FailuresOfEachCheck) {
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"tap NoSuchButton", "no object named 'NoSuchButton'"},
        {"expect-text NoSuchLabel x", "no object named 'NoSuchLabel'"},
        {"expect-text Title ちがう", "the text is \"フロントエンド テスト\""},
        {"expect-text Background x", "'Background' has no text"},
        {"expect-pref PlayModeNumber 0", "the stored value is '-'"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = Run(std::string(c.line) + "\n");
        EXPECT_EQ(r.exitCode, 1) << c.line;
        EXPECT_NE(r.err.find(std::string("line 1: ") + c.line + ": " + c.reason), std::string::npos)
            << c.line << "\n" << r.err;
    }
}

TEST_F(ScriptedRunTest, UnparsableScriptRunsNothing) {
    // The first line is valid, yet its picture must not exist: the whole script has to parse
    // before its first command runs.
    const ProcessResult r = Run("shot before.png\nwait forever\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("line 2: wait forever"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(Out() / "before.png"));
}

TEST_F(ScriptedRunTest, UnreadableScriptExitsWithTwo) {
    // Run is not used because it would create the script file.
    const ProcessResult r = sdltest::RunProcess(
        sdltest::SansuBinary(), {"--headless", "--script", (dir.Path() / "none.txt").string(), "--out", Out().string()},
        dir.Path());
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("cannot read the script"), std::string::npos) << r.err;
}

TEST_F(ScriptedRunTest, PathsOfTheWrongKindExitWithTwoAndSaySo) {
    const auto file = dir.Path() / "a-file";
    std::ofstream(file) << "x";
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // Reading /dev/zero never reaches an end, so the binary has to stop at a length limit instead
    // of reading to the end of the file.
    const Case cases[] = {
        {{"--headless", "--monkey", "100", "--data-dir", file.string()}, "is a file"},
        {{"--headless", "--script", dir.Path().string(), "--out", Out().string()}, "it is a folder"},
        {{"--headless", "--script", "/dev/zero", "--out", Out().string()}, "is longer than"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = sdltest::RunProcess(sdltest::SansuBinary(), c.args, dir.Path());
        EXPECT_EQ(r.exitCode, 2) << c.args[2];
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // The run that was given this file as its data folder must leave its content untouched.
    EXPECT_EQ(sdltest::ReadAll(file), "x");
}

TEST_F(ScriptedRunTest, SceneThatDoesNotLoadFails) {
    const ProcessResult r = Run("wait 1\n", {"--scene", "NoSuchScene"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("NoSuchScene"), std::string::npos) << r.err;
}

TEST_F(ScriptedRunTest, SameSeedClockAndScriptGiveTheSameFrames) {
    const std::string script = "wait 0.7\nshot a.png\n";
    ASSERT_EQ(Run(script, {"--seed", "7", "--clock", "2026-03-01 08:30"}).exitCode, 0);
    const std::string first = sdltest::ReadAll(Out() / "a.png");
    // Without this, a second run that wrote no picture would be compared with the first run's file
    // and pass.
    std::filesystem::remove_all(Out());
    ASSERT_EQ(Run(script, {"--seed", "7", "--clock", "2026-03-01 08:30"}).exitCode, 0);
    // Two empty reads would compare equal, so the first one must hold data.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(sdltest::ReadAll(Out() / "a.png"), first);
}

TEST_F(ScriptedRunTest, WrongCommandLinesExitWithTwoAndUsage) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--seed", "x"}, {"--headless"}, {"extra"}}) {
        const ProcessResult r = sdltest::RunProcess(sdltest::SansuBinary(), args, dir.Path());
        EXPECT_EQ(r.exitCode, 2) << args[0];
        EXPECT_NE(r.err.find("usage: sansu"), std::string::npos) << r.err;
    }
}

TEST_F(ScriptedRunTest, VersionAndHelp) {
    const ProcessResult version = sdltest::RunProcess(sdltest::SansuBinary(), {"--version"}, dir.Path());
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(version.out.rfind("sansu ", 0), 0u) << version.out;
    const ProcessResult help = sdltest::RunProcess(sdltest::SansuBinary(), {"--help"}, dir.Path());
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

} // namespace
