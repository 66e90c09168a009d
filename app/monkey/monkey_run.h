#pragma once
// The random-input soak: random taps on tappable objects and at random places, drags and
// bursts of back keys, over every scene reachable from the start scene, on the manual
// clock. After every frame the stored progress is checked against ProgressInvariants.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sansu {

struct MonkeyOptions {
    int64_t frames = 3600;
    uint64_t seed = 1;
    std::filesystem::path dataDir; // empty: a temporary folder, removed afterwards
    std::string startScene = "StartScene";
    std::filesystem::path assetsDir = SANSU_ASSETS_DIR;
};

struct MonkeyResult {
    bool ok = true;
    int64_t frame = 0;          // frame of the finding
    std::string message;        // the broken rule
    int scenesVisited = 0;
    std::vector<std::string> scenes; // every scene seen, in name order
    int restarts = 0;           // quits answered, after which the app started again
    int64_t logLines = 0;       // log lines the app wrote meanwhile
};

MonkeyResult RunMonkey(const MonkeyOptions& options);

} // namespace sansu
