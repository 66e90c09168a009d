/*
 * Decides which store a caller gets, falling back from one that saves to one that only remembers.
 * Open tries the file and branches on the kind of failure: damage moves the file aside and starts
 * afresh, missing write access loads the file and keeps changes in memory, and the rest end in an
 * empty memory store. The read-only path can itself discover damage and then joins the first
 * branch.
 */
#include "engine/prefs/pref_store.h"

#include <cstdlib>
#include <ctime>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/damaged_store_file.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/read_only_store_file.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr char kNotKept[] = "; progress will not be kept after the app closes";

std::unique_ptr<PrefStore> InMemoryAfter(const std::string& problem) {
    LogError(problem + kNotKept);
    return MakeMemoryPrefStore();
}

std::unique_ptr<PrefStore> ReplaceDamaged(const fs::path& file, const std::string& reason) {
    const std::string name = "Preference store " + file.string();
    const MovedAside moved = MoveStoreFileAside(file, std::time(nullptr));
    if (!moved.path)
        return InMemoryAfter(name + " is damaged (" + reason + ") and could not be moved aside (" + moved.error + ")");

    const std::string movedText = name + " is damaged (" + reason + "); moved it to " + moved.path->string();
    // The move has freed the name, so this creates a new file. A second failure is not retried but
    // ends in memory, which keeps the fallback from looping.
    auto fresh = SqlitePrefStore::TryOpen(file);
    if (!fresh.store) return InMemoryAfter(movedText + ", but a fresh store could not be started (" + fresh.reason + ")");
    LogError(movedText + " and started a fresh store");
    return std::move(fresh.store);
}

// Shows what the file holds and keeps every change in memory on top of it; the file is
// neither written nor moved aside.
std::unique_ptr<PrefStore> ReadWithoutSaving(const fs::path& file, const std::string& whyNotWritable) {
    const std::string name = "Preference store " + file.string();
    ReadOnlyStoreRead read = ReadStoreFileReadOnly(file);
    // A file may look merely unwritable at first and prove damaged only when its rows are read; it
    // is then replaced like any other damaged file.
    if (read.damaged) return ReplaceDamaged(file, read.reason);
    if (!read.values)
        return InMemoryAfter(name + " cannot be written (" + whyNotWritable + ") nor read (" + read.reason + ")");
    LogError(name + " cannot be written (" + whyNotWritable +
             "); showing the progress it holds, but new progress will not be kept after the app closes");
    return MakeMemoryPrefStore(std::move(*read.values), file);
}

} // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& file) {
    if (file.empty()) return InMemoryAfter("Preference store: no file given");
    // SQLite creates a missing file but not a missing folder, so the folder comes first. A bare
    // name such as progress.db has no parent part and skips this.
    if (file.has_parent_path()) {
        std::error_code error;
        fs::create_directories(file.parent_path(), error);
        if (error)
            return InMemoryAfter("Preference store " + file.string() + ": cannot create its folder (" +
                                 error.message() + ")");
    }

    auto opened = SqlitePrefStore::TryOpen(file);
    switch (opened.failure) {
    case SqlitePrefStore::Failure::None: return std::move(opened.store);
    case SqlitePrefStore::Failure::Damaged: return ReplaceDamaged(file, opened.reason);
    case SqlitePrefStore::Failure::NotWritable: return ReadWithoutSaving(file, opened.reason);
    case SqlitePrefStore::Failure::Unusable: break;
    }
    return InMemoryAfter("Preference store " + file.string() + " cannot be opened (" + opened.reason + ")");
}

std::unique_ptr<PrefStore> PrefStore::InMemory() { return MakeMemoryPrefStore(); }

fs::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME: with XDG_DATA_HOME=data and
    // HOME=/home/u the result is /home/u/.local/share/sansu.
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "sansu";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share" / "sansu";
    return fs::path("sansu-data");
}

fs::path PrefFileIn(const fs::path& dataDir) { return dataDir / "progress.db"; }

} // namespace eng
