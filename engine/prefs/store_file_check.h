#pragma once
// Decides whether an opened SQLite file can serve as the store.
#include <string>

#include <sqlite3.h>

namespace eng {

enum class StoreFileState {
    Empty,    // no tables yet: a new or empty file
    Valid,    // sound, and holds exactly the prefs table
    Damaged,  // not a database, fails the integrity check, or holds another schema
    Unusable, // cannot be read at all (permissions, locks, I/O)
};

struct StoreFileCheck {
    StoreFileState state;
    std::string reason; // why it is damaged or unusable
};

StoreFileCheck CheckStoreFile(sqlite3* db);

} // namespace eng
