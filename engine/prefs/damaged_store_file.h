#pragma once
// Moving a damaged store file out of the way, keeping every byte of it.
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct MovedAside {
    std::optional<std::filesystem::path> path; // where the store file went; empty on failure
    std::string error;                         // why it could not be moved
};

// Renames `file`, with the -wal, -shm and -journal files SQLite keeps beside it, to
// "<name>.damaged-<UTC time of now>" (then "-2", "-3", ... while a name is taken), so the
// copy still opens with its journal. Never replaces an existing file; on failure every file
// stays where it was. (The -shm is SQLite's rebuildable index of the WAL; reading the file to
// check it may already have rewritten it.)
MovedAside MoveStoreFileAside(const std::filesystem::path& file, std::time_t now);

} // namespace eng
