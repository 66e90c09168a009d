/*
 * Runs three checks on an opened SQLite connection and returns the result of the first that is not
 * Valid. The integrity check comes first, since answers about the schema mean little in a broken
 * file. Next the schema objects are listed, which tells an empty file from a foreign one. Last,
 * the columns of prefs are compared with prefs_schema::kColumns. The checks hand failing result
 * codes to Failure, which sorts them into Damaged or Unusable.
 */
#include "engine/prefs/store_file_check.h"

#include <strings.h>

#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/sqlite_handles.h"

namespace eng {
namespace {

// The result code is stored only for Unusable; for Damaged, `code` keeps its default SQLITE_OK, so
// callers must look at the state.
StoreFileCheck Failure(sqlite3* db, int rc) {
    if (sqlite::IsDamage(rc)) return {StoreFileState::Damaged, sqlite::ErrorText(db, rc)};
    return {StoreFileState::Unusable, sqlite::ErrorText(db, rc), rc};
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because the conversion to UTF-8 may change the
    // length. SQL NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The integrity check over every page; "ok" alone means sound.
StoreFileCheck CheckIntegrity(sqlite3* db) {
    int rc = SQLITE_OK;
    const sqlite::Statement check = sqlite::Prepare(db, "PRAGMA quick_check", rc);
    if (!check) return Failure(db, rc);
    rc = sqlite3_step(check.get());
    // SQLITE_DONE here means the check gave no row at all. It is not an error code, so it is
    // turned into SQLITE_CORRUPT before Failure sorts it.
    if (rc != SQLITE_ROW) return Failure(db, rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    const std::string firstLine = ColumnText(check.get(), 0);
    // A second row means more findings, so even a first line of "ok" counts only when the
    // statement ends here.
    rc = sqlite3_step(check.get());
    if (firstLine != "ok" || rc == SQLITE_ROW) return {StoreFileState::Damaged, "integrity check: " + firstLine};
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return {StoreFileState::Valid, {}};
}

// Whether the file has the prefs table, and the first other schema object it holds.
StoreFileCheck FindPrefsTable(sqlite3* db, bool& hasPrefs, std::string& firstOther) {
    int rc = SQLITE_OK;
    // In LIKE a bare underscore matches any character; escaped, it excludes only names that begin
    // with "sqlite_", which SQLite reserves for itself.
    const sqlite::Statement objects = sqlite::Prepare(
        db, "SELECT type, name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", rc);
    if (!objects) return Failure(db, rc);
    hasPrefs = false;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string type = ColumnText(objects.get(), 0);
        const std::string name = ColumnText(objects.get(), 1);
        if (type == "table" && name == "prefs") hasPrefs = true;
        else if (firstOther.empty()) firstOther = type + " " + name;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    return {StoreFileState::Valid, {}};
}

// The columns of prefs as this version needs them: each of its own with its type, the key as
// the whole primary key. Columns a newer version added are fine while a row of this version
// can leave them out: nullable, or with a default.
StoreFileCheck CheckPrefsColumns(sqlite3* db) {
    int rc = SQLITE_OK;
    const sqlite::Statement columns = sqlite::Prepare(db, "PRAGMA table_info(prefs)", rc);
    if (!columns) return Failure(db, rc);
    bool found[std::size(prefs_schema::kColumns)] = {};
    std::string mismatch, unfillable;
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        // Rows: cid, name, type, notnull, dflt_value, pk.
        sqlite3_stmt* row = columns.get();
        const std::string name = ColumnText(row, 1);
        const bool notNull = sqlite3_column_int(row, 3) != 0;
        const bool hasDefault = sqlite3_column_type(row, 4) != SQLITE_NULL;
        const bool primaryKey = sqlite3_column_int(row, 5) != 0;
        size_t index = 0;
        while (index < std::size(found) && !SameWord(name, prefs_schema::kColumns[index].name)) ++index;
        // A column outside kColumns matters in two cases: as part of the key it is a mismatch, and
        // when NOT NULL without a default it makes inserts fail.
        if (index == std::size(found)) {
            if (primaryKey && mismatch.empty()) mismatch = "its key includes column " + name;
            else if (notNull && !hasDefault && unfillable.empty()) unfillable = name;
            continue;
        }
        const auto& expected = prefs_schema::kColumns[index];
        found[index] = true;
        // Only the first mismatch is kept for the message. A known column that is NOT NULL but not
        // marked `filled` counts as unfillable.
        if ((!SameWord(ColumnText(row, 2), expected.type) || primaryKey != expected.primaryKey) && mismatch.empty())
            mismatch = "column " + name + " is of another kind";
        else if (notNull && !expected.filled && unfillable.empty())
            unfillable = name;
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    for (size_t i = 0; i < std::size(found) && mismatch.empty(); ++i)
        if (!found[i]) mismatch = std::string("it has no column ") + prefs_schema::kColumns[i].name;
    // A mismatch outranks an unfillable column: a table with both is Damaged, not NotWritable.
    if (!mismatch.empty()) return {StoreFileState::Damaged, "foreign schema (table prefs: " + mismatch + ")"};
    if (!unfillable.empty())
        return {StoreFileState::NotWritable,
                "its table prefs needs a value in column " + unfillable + ", which this version does not write"};
    return {StoreFileState::Valid, {}};
}

} // namespace

StoreFileCheck CheckStoreFile(sqlite3* db) {
    if (auto integrity = CheckIntegrity(db); integrity.state != StoreFileState::Valid) return integrity;
    bool hasPrefs = false;
    std::string firstOther;
    if (auto objects = FindPrefsTable(db, hasPrefs, firstOther); objects.state != StoreFileState::Valid)
        return objects;
    // An index or view named prefs does not set hasPrefs, so such a file is reported as foreign,
    // not Empty.
    if (!hasPrefs) {
        if (firstOther.empty()) return {StoreFileState::Empty, {}};
        return {StoreFileState::Damaged, "foreign schema (no table prefs; holds " + firstOther + ")"};
    }
    return CheckPrefsColumns(db);
}

} // namespace eng
