#pragma once
// Runs a parsed script against a headless app: frames on the manual clock, taps and
// drags through the real hit test, screenshots drawn on demand, and checks that stop
// the run at the first failure.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/sdl/script.h"

namespace eng {
class HeadlessApp;
class PrefStore;
}

namespace eng::sdl {

// Draws the current frame into a PNG file; false with the reason in `error`.
using ShotWriter = std::function<bool(const std::filesystem::path& file, std::string& error)>;

class ScriptRunner {
public:
    // `out` receives print-pref lines, `err` the failure; `shots` go to `outDir`.
    ScriptRunner(HeadlessApp& app, std::filesystem::path outDir, ShotWriter shots, std::ostream& out,
                 std::ostream& err);

    // Runs the commands in order. True when all passed; otherwise the failing command's
    // line, text and reason have been written to `err`.
    bool Run(const std::vector<ScriptCommand>& commands);

private:
    // An empty string when the command passed, else why it failed.
    std::string Execute(const ScriptCommand& command);

    HeadlessApp& m_app;
    std::filesystem::path m_outDir;
    ShotWriter m_shots;
    std::ostream& m_out;
    std::ostream& m_err;
};

// The stored value of a key as a script shows it: '-' when absent, an integer in
// decimal, a string as it is.
std::string StoredValueText(const PrefStore& prefs, const std::string& key);

} // namespace eng::sdl
