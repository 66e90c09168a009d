#pragma once
// Reading the rows of the prefs table into memory.
#include <filesystem>

#include <sqlite3.h>

#include "engine/prefs/pref_values.h"

namespace eng {

// Reads every row of a connection's prefs table into `values`. A row of an unexpected form
// (unknown kind, wrong column type, integer outside `int`) is skipped and counted in
// `strangeRows`. Returns SQLITE_OK or the error that stopped the reading.
int ReadPrefRows(sqlite3* db, PrefValues& values, int& strangeRows);

// The one warning about skipped rows; nothing when there were none.
void WarnAboutStrangeRows(const std::filesystem::path& file, int strangeRows);

} // namespace eng
