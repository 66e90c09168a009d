/*
 * Compiles and runs SQLite statements through owning handles and interprets their result codes.
 */
#include "engine/prefs/sqlite_handles.h"

namespace eng::sqlite {

Statement Prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    Statement statement(raw);
    if (rc != SQLITE_OK) return nullptr;
    return statement;
}

int RunToEnd(sqlite3_stmt* statement) {
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    // The reset makes the statement reusable; its own result is dropped because rc already holds
    // the outcome of the last step.
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Execute(sqlite3* db, std::string_view sql) {
    int rc = SQLITE_OK;
    const Statement statement = Prepare(db, sql, rc);
    return statement ? RunToEnd(statement.get()) : rc;
}

std::string ErrorText(sqlite3* db, int rc) {
    if (db != nullptr && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

} // namespace eng::sqlite
