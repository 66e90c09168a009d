#pragma once
// Reading a store file that this process cannot write: a read-only file, or a file in a
// folder where SQLite cannot make its -wal and -shm files. Nothing is ever written to the
// file or beside it.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/pref_values.h"

namespace eng {

struct ReadOnlyStoreRead {
    std::optional<PrefValues> values; // set when the file could be read (empty for an empty file)
    bool damaged = false;             // the file is not a store this version can read
    std::string reason;               // why it could not be read
};

// Tries, in order: a read-only connection (it reads a WAL through an existing -shm); the
// file as immutable when no WAL holds anything beyond it; a private copy of the file and
// its WAL in the temporary folder, when the WAL holds frames but no -shm can be made.
ReadOnlyStoreRead ReadStoreFileReadOnly(const std::filesystem::path& file);

} // namespace eng
