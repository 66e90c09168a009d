/*
 * Walks the prefs table once and copies each well-formed row into a PrefValues map, counting the
 * others instead of failing on them. The caller owns the count and hands it over for one warning,
 * so an odd row costs its own value and not the whole store.
 */
#include "engine/prefs/pref_rows.h"

#include <climits>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/sqlite_handles.h"

namespace eng {
namespace {

std::string TextColumn(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, because fetching the text may convert the value.
    // Using it keeps embedded zero bytes.
    return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

} // namespace

int ReadPrefRows(sqlite3* db, PrefValues& values, int& strangeRows) {
    int rc = SQLITE_OK;
    const sqlite::Statement rows = sqlite::Prepare(db, "SELECT key, kind, int_value, text_value FROM prefs", rc);
    if (!rows) return rc;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = rows.get();
        const int kind = sqlite3_column_int(row, 1);
        const std::string key = TextColumn(row, 0);
        if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
            ++strangeRows;
        } else if (kind == prefs_schema::kKindInt && sqlite3_column_type(row, 2) == SQLITE_INTEGER) {
            // Read as 64 bits so that 2147483648 is counted as strange; sqlite3_column_int would
            // turn it into -2147483648.
            const sqlite3_int64 number = sqlite3_column_int64(row, 2);
            if (number < INT_MIN || number > INT_MAX) ++strangeRows;
            else values.Set(key, static_cast<int>(number));
        } else if (kind == prefs_schema::kKindText && sqlite3_column_type(row, 3) == SQLITE_TEXT) {
            values.Set(key, TextColumn(row, 3));
        } else {
            ++strangeRows;
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void WarnAboutStrangeRows(const std::filesystem::path& file, int strangeRows) {
    if (strangeRows > 0)
        LogWarning("Preference store " + file.string() + ": ignored " + std::to_string(strangeRows) +
                   " stored values of an unexpected form");
}

} // namespace eng
