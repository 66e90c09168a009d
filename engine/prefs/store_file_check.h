#pragma once
// Decides whether an opened SQLite file can serve as the store.
#include <string>

#include <sqlite3.h>

namespace eng {

enum class StoreFileState {
    Empty,       // no tables yet: a new or empty file
    Valid,       // sound, and its prefs table has the columns this version reads and writes
    NotWritable, // sound and readable, but its prefs table (of a newer version) takes no rows this version writes
    Damaged,     // not a database, fails the integrity check, or holds no prefs table this version can read
    Unusable,    // cannot be read at all (permissions, locks, I/O)
};

struct StoreFileCheck {
    StoreFileState state;
    std::string reason; // why it is not valid
    int code = SQLITE_OK; // the SQLite result code behind Unusable
};

// Tables, columns, indexes and triggers that this version does not know (a newer version's)
// are left alone; only the prefs table's own columns are checked.
StoreFileCheck CheckStoreFile(sqlite3* db);

} // namespace eng
