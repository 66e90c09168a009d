/*
 * Turns the argument list into a CommandLine, or into one error text at the first problem.
 * ParseCommandLine handles the plain flags itself and looks the other options up in a table of
 * setters, each of which checks its text and stores the value only if it is good. Rules about
 * which options go together are checked after the loop, so the order of arguments does not matter
 * to them. Defaults are not filled in here: an option that was not given stays empty.
 */
#include "engine/sdl/command_line.h"

#include <charconv>
#include <functional>
#include <map>

#include "engine/services/date_time.h"

namespace eng::sdl {
namespace {

using Setter = std::function<std::string(CommandLine&, const std::string&)>; // returns an error or ""

std::string NonEmptyPath(std::optional<std::filesystem::path>& out, const std::string& value, const char* what) {
    if (value.empty()) return std::string(what) + " must not be empty";
    out = value;
    return "";
}

// A data folder that exists, or can be made: no file on the way to it.
std::string DataFolder(std::optional<std::filesystem::path>& out, const std::string& value) {
    if (value.empty()) return "--data-dir must not be empty";
    // Walks up to the nearest path that exists. For /a/b/c where only /a exists, it tries /a/b/c,
    // /a/b, then /a: a folder there accepts the value, a file refuses it. Nothing is created here.
    for (std::filesystem::path on = value; !on.empty(); on = on.parent_path()) {
        std::error_code ec;
        const auto status = std::filesystem::status(on, ec);
        if (std::filesystem::exists(status)) {
            if (!std::filesystem::is_directory(status))
                return "--data-dir needs a folder, but '" + on.string() + "' is a file";
            break;
        }
        // The root is its own parent, so without this stop the loop would not end when even the
        // root's status cannot be read.
        if (on == on.parent_path()) break;
    }
    out = value;
    return "";
}

// "WxH" with both sides inside the accepted range.
std::optional<PixelSize> ParsePixelSize(const std::string& v) {
    // "750x1334" splits at index 3 into 750 and 1334. In "750x1334x2" the second x stays in the
    // height text, which then fails.
    const size_t x = v.find('x');
    if (x == std::string::npos) return std::nullopt;
    auto side = [](const char* begin, const char* end) -> std::optional<int> {
        int n = 0;
        const auto [stop, ec] = std::from_chars(begin, end, n);
        // The number must fill its whole side: this refuses an empty side, trailing text as in
        // "750x1334px", and a value too big for int.
        if (begin == end || ec != std::errc() || stop != end) return std::nullopt;
        if (n < kMinimumScriptedSide || n > kMaximumScriptedSide) return std::nullopt;
        return n;
    };
    const auto width = side(v.data(), v.data() + x);
    const auto height = side(v.data() + x + 1, v.data() + v.size());
    if (!width || !height) return std::nullopt;
    return PixelSize{*width, *height};
}

// The table is built on the first call and then shared. A new option that takes a value needs an
// entry here and no change to the loop, but UsageText is written by hand and must be kept in step.
const std::map<std::string, Setter, std::less<>>& ValueOptions() {
    static const std::map<std::string, Setter, std::less<>> options = {
        {"--data-dir", [](CommandLine& c, const std::string& v) { return DataFolder(c.dataDir, v); }},
        {"--scene",
         [](CommandLine& c, const std::string& v) -> std::string {
             if (v.empty()) return "--scene needs a scene name";
             c.scene = v;
             return "";
         }},
        {"--seed",
         [](CommandLine& c, const std::string& v) -> std::string {
             uint64_t seed = 0;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
             // For an unsigned type from_chars accepts no minus sign, so "-1" fails; "12a" stops
             // before the end; 18446744073709551616 is out of range.
             if (v.empty() || ec != std::errc() || end != v.data() + v.size())
                 return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
             c.seed = seed;
             return "";
         }},
        {"--font",
         [](CommandLine& c, const std::string& v) -> std::string {
             std::error_code ec;
             if (v.empty() || !std::filesystem::is_regular_file(v, ec)) return "--font: no such file '" + v + "'";
             c.font = v;
             return "";
         }},
        {"--script", [](CommandLine& c, const std::string& v) { return NonEmptyPath(c.script, v, "--script"); }},
        {"--out", [](CommandLine& c, const std::string& v) { return NonEmptyPath(c.outDir, v, "--out"); }},
        {"--monkey",
         [](CommandLine& c, const std::string& v) -> std::string {
             int64_t frames = 0;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), frames);
             // The signed type lets "-5" parse, so the last test is what refuses it, along with
             // "0".
             if (v.empty() || ec != std::errc() || end != v.data() + v.size() || frames <= 0)
                 return "--monkey needs a positive number of frames, not '" + v + "'";
             c.monkeyFrames = frames;
             return "";
         }},
        {"--size",
         [](CommandLine& c, const std::string& v) -> std::string {
             const auto size = ParsePixelSize(v);
             if (!size)
                 return "--size needs WIDTHxHEIGHT in pixels, each " + std::to_string(kMinimumScriptedSide) + " to " +
                        std::to_string(kMaximumScriptedSide) + ", not '" + v + "'";
             c.size = size;
             return "";
         }},
        {"--clock",
         [](CommandLine& c, const std::string& v) -> std::string {
             const auto ticks = ParseCivilUtc(v);
             if (!ticks) return "--clock needs \"YYYY-MM-DD HH:MM\", not '" + v + "'";
             c.clockUtcTicks = *ticks;
             return "";
         }},
    };
    return options;
}

} // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // These flags match only as whole arguments: "--help=1" goes on to the table and is
        // refused as unknown. Parsing continues after --help, so a later bad argument still gives
        // an error.
        if (arg == "--help" || arg == "-h") { line.help = true; continue; }
        if (arg == "--version") { line.version = true; continue; }
        if (arg == "--headless") { line.headless = true; continue; }

        const size_t equals = arg.find('=');
        // Without '=' the position is npos and substr returns the whole argument. Only the first
        // '=' splits, so "--out=a=b" gives the value "a=b".
        const std::string name = arg.substr(0, equals);
        const auto option = ValueOptions().find(name);
        if (option == ValueOptions().end() || arg.rfind("--", 0) != 0)
            return {std::nullopt, arg.rfind("-", 0) == 0 ? "unknown option '" + arg + "'"
                                                         : "unexpected argument '" + arg + "'"};
        std::string value;
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else {
            if (i + 1 >= args.size()) return {std::nullopt, name + " needs a value"};
            // The next argument is taken as it is, even if it starts with a dash. The increment
            // keeps the loop from reading it again as an option.
            value = args[++i];
        }
        // A repeated option overwrites its earlier value, so the last one wins. An error drops
        // everything stored so far.
        if (std::string error = option->second(line, value); !error.empty()) return {std::nullopt, error};
    }
    // Help and version skip the rules below, so "--help --script f" is accepted without
    // --headless.
    if (line.help || line.version) return {line, ""};
    if (line.headless) {
        // A monkey run makes its own input, so it needs no script; --clock is still allowed with
        // it.
        if (line.monkeyFrames) {
            if (line.script || line.outDir || line.size)
                return {std::nullopt, "--monkey does not take --script, --out or --size"};
        } else if (!line.script || !line.outDir) {
            return {std::nullopt, "--headless needs --script FILE and --out DIR, or --monkey FRAMES"};
        }
    } else if (line.script || line.outDir || line.clockUtcTicks || line.monkeyFrames || line.size) {
        return {std::nullopt, "--script, --out, --clock, --size and --monkey are for headless runs (--headless)"};
    }
    return {line, ""};
}

std::string UsageText() {
    return "usage: sansu [--data-dir DIR] [--scene NAME] [--seed N] [--font FILE]\n"
           "       sansu --headless --script FILE --out DIR [--data-dir DIR] [--scene NAME] [--seed N]\n"
           "             [--font FILE] [--clock \"YYYY-MM-DD HH:MM\"] [--size WxH]\n"
           "       sansu --headless --monkey FRAMES [--seed N] [--data-dir DIR] [--scene NAME]\n"
           "       sansu --version | --help\n"
           "\n"
           "  --data-dir DIR   where the progress store lives (default: $XDG_DATA_HOME/sansu)\n"
           "  --scene NAME     start in another scene (development)\n"
           "  --seed N         seed of the shared random source\n"
           "  --font FILE      draw text with this font instead of Noto Sans CJK JP\n"
           "  --headless       run a script without a window, writing screenshots\n"
           "  --script FILE    the script (one command a line; see docs/frontend.md)\n"
           "  --out DIR        where screenshots go\n"
           "  --clock TIME     the start instant of the manual clock, UTC (default 2026-01-05 00:00)\n"
           "  --size WxH       the screen of a scripted run in pixels (default 750x1334)\n"
           "  --monkey FRAMES  random taps, drags and back keys for FRAMES frames, checking that\n"
           "                   stored progress stays sound; exits 1 with the broken rule\n"
           "\n"
           "The assets are found beside the binary (../share/sansu) or in $SANSU_ASSETS.\n";
}

} // namespace eng::sdl
