/*
 * Judges an open connection in three steps: the pages first, then the list of schema objects, then
 * the columns of prefs. The first step that does not come out Valid ends the run and its result is
 * handed up unchanged. SQLite's error codes pass through Failure, which splits them into Damaged
 * and Unusable, while findings about the content are reported as Damaged directly. Creating the
 * table after an Empty result is left to the caller.
 */
#include "engine/prefs/store_file_check.h"

#include <strings.h>

#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/sqlite_handles.h"

namespace eng {
namespace {

StoreFileCheck Failure(sqlite3* db, int rc) {
    return {sqlite::IsDamage(rc) ? StoreFileState::Damaged : StoreFileState::Unusable, sqlite::ErrorText(db, rc)};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

// SQLite treats column names and type names without regard to ASCII case, so KEY matches key.
bool SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The integrity check over every page; "ok" alone means sound.
StoreFileCheck CheckIntegrity(sqlite3* db) {
    int rc = SQLITE_OK;
    const sqlite::Statement check = sqlite::Prepare(db, "PRAGMA quick_check", rc);
    if (!check) return Failure(db, rc);
    rc = sqlite3_step(check.get());
    // No row at all is not a passing answer either; SQLITE_DONE would not count as damage by
    // itself, so it is replaced by SQLITE_CORRUPT.
    if (rc != SQLITE_ROW) return Failure(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    const std::string firstLine = ColumnText(check.get(), 0);
    rc = sqlite3_step(check.get());
    if (firstLine != "ok" || rc == SQLITE_ROW) return {StoreFileState::Damaged, "integrity check: " + firstLine};
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return {StoreFileState::Valid, {}};
}

// Counts the schema objects other than SQLite's own and the prefs table.
StoreFileCheck CheckObjects(sqlite3* db, bool& hasPrefs) {
    int rc = SQLITE_OK;
    // The underscore is a LIKE wildcard, hence the escape. The filter drops names such as
    // sqlite_autoindex_prefs_1, the index SQLite makes for the text primary key.
    const sqlite::Statement objects = sqlite::Prepare(
        db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rc);
    if (!objects) return Failure(db, rc);
    hasPrefs = false;
    std::string foreign;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(objects.get(), 0);
        const std::string name = ColumnText(objects.get(), 1);
        // An index, view or trigger counts as foreign just as a second table does; the first one
        // found is named in the reason.
        if (type == "table" && name == "prefs") hasPrefs = true;
        else if (foreign.empty()) foreign = type + " " + name;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (!foreign.empty()) return {StoreFileState::Damaged, "foreign schema (" + foreign + ")"};
    return {StoreFileState::Valid, {}};
}

StoreFileCheck CheckPrefsColumns(sqlite3* db) {
    int rc = SQLITE_OK;
    const sqlite::Statement columns = sqlite::Prepare(db, "PRAGMA table_info(prefs)", rc);
    if (!columns) return Failure(db, rc);
    size_t index = 0;
    bool matches = true;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // Rows: cid, name, type, notnull, dflt_value, pk.
        if (index >= std::size(prefs_schema::kColumns)) {
            matches = false;
            continue;
        }
        const auto& expected = prefs_schema::kColumns[index++];
        const bool primaryKey = sqlite3_column_int(columns.get(), 5) != 0;
        if (!SameWord(ColumnText(columns.get(), 1), expected.name) ||
            !SameWord(ColumnText(columns.get(), 2), expected.type) || primaryKey != expected.primaryKey)
            matches = false;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    // Surplus columns clear matches; missing ones leave index short, as 3 rows do against the 4
    // expected.
    if (!matches || index != std::size(prefs_schema::kColumns))
        return {StoreFileState::Damaged, "foreign schema (table prefs has other columns)"};
    return {StoreFileState::Valid, {}};
}

} // namespace

StoreFileCheck CheckStoreFile(sqlite3* db) {
    if (auto integrity = CheckIntegrity(db); integrity.state != StoreFileState::Valid) return integrity;
    bool hasPrefs = false;
    if (auto objects = CheckObjects(db, hasPrefs); objects.state != StoreFileState::Valid) return objects;
    // Foreign objects have been ruled out by now, so without prefs the schema is empty.
    if (!hasPrefs) return {StoreFileState::Empty, {}};
    return CheckPrefsColumns(db);
}

} // namespace eng
