#include "engine/prefs/damaged_store_file.h"

#include <cerrno>
#include <system_error>
#include <utility>
#include <vector>

#include <unistd.h>

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};
constexpr int kMaxCandidates = 1000;

std::string UtcStamp(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code error;
    const auto status = fs::symlink_status(path, error);
    // When the name cannot even be looked at, count it as taken.
    return error ? error != std::errc::no_such_file_or_directory : fs::exists(status);
}

// A rename that fails instead of replacing an existing target. Hard links give that
// atomically; where the file system has none, a check before the rename stands in.
std::error_code MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        if (::unlink(from.c_str()) == 0) return {};
        const std::error_code error(errno, std::generic_category());
        ::unlink(to.c_str());
        return error;
    }
    const std::error_code linkError(errno, std::generic_category());
    if (linkError == std::errc::file_exists || linkError == std::errc::no_such_file_or_directory) return linkError;
    if (Exists(to)) return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    fs::rename(from, to, error);
    return error;
}

bool AllFree(const fs::path& aside) {
    if (Exists(aside)) return false;
    for (const char* suffix : kSideSuffixes)
        if (Exists(WithSuffix(aside, suffix))) return false;
    return true;
}

// Moves the store file and its side files to `aside`; undoes what it did when one fails.
std::error_code MoveGroup(const fs::path& file, const fs::path& aside) {
    std::vector<std::pair<fs::path, fs::path>> moved;
    std::vector<std::pair<fs::path, fs::path>> planned{{file, aside}};
    for (const char* suffix : kSideSuffixes)
        if (Exists(WithSuffix(file, suffix))) planned.emplace_back(WithSuffix(file, suffix), WithSuffix(aside, suffix));
    for (const auto& [from, to] : planned) {
        if (const std::error_code error = MoveWithoutReplacing(from, to)) {
            for (const auto& [original, copy] : moved) MoveWithoutReplacing(copy, original);
            return error;
        }
        moved.emplace_back(from, to);
    }
    return {};
}

} // namespace

MovedAside MoveStoreFileAside(const fs::path& file, std::time_t now) {
    const std::string base = ".damaged-" + UtcStamp(now);
    for (int candidate = 1; candidate <= kMaxCandidates; ++candidate) {
        const fs::path aside = WithSuffix(file, candidate == 1 ? base : base + "-" + std::to_string(candidate));
        if (!AllFree(aside)) continue;
        const std::error_code error = MoveGroup(file, aside);
        if (!error) return {aside, {}};
        if (error != std::errc::file_exists) return {std::nullopt, error.message()};
    }
    return {std::nullopt, "every name for the damaged copy is taken"};
}

} // namespace eng
