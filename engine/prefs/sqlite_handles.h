#pragma once
// Owning handles for SQLite connections and statements, and small helpers around them.
#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace eng::sqlite {

struct CloseConnection {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Compiles fixed SQL text; null on failure, with the result code in `rc`.
Statement Prepare(sqlite3* db, std::string_view sql, int& rc);

// Runs a statement to its end (rows are skipped), resets it and returns SQLITE_OK or the error.
int RunToEnd(sqlite3_stmt* statement);

// Compiles and runs fixed SQL text that takes no parameters.
int Execute(sqlite3* db, std::string_view sql);

// The connection's last error message, or the generic text of `rc` without a connection.
std::string ErrorText(sqlite3* db, int rc);

// Whether a result code says the file's content is not a sound database (as opposed to the file
// being out of reach: permissions, locks, I/O).
bool IsDamage(int rc);

} // namespace eng::sqlite
