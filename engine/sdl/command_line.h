#pragma once
// The app's command line: options for the windowed app and for scripted runs.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng::sdl {

// A screen size in pixels.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Sides that --size accepts, in pixels.
inline constexpr int kMinimumScriptedSide = 100;
inline constexpr int kMaximumScriptedSide = 4096;

struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::string> scene;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> font;
    // Scripted runs only.
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> outDir;
    std::optional<int64_t> clockUtcTicks;
    std::optional<PixelSize> size; // the screen of a scripted run
    // Random-input soak (headless): this many frames of random taps, drags and back keys.
    std::optional<int64_t> monkeyFrames;
};

struct CommandLineResult {
    std::optional<CommandLine> options; // empty when the command line is wrong
    std::string error;                  // why, when it is
};

// Reads the arguments after the program name. Options take their value as the next
// argument or after '=' (--seed=3). Unknown options, stray arguments, missing or bad
// values, a --font file that does not exist, and scripted-run options without
// --headless (or --headless without either --script and --out, or --monkey) are errors.
CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// The usage text printed by --help and after a wrong command line.
std::string UsageText();

} // namespace eng::sdl
