/*
 * Holds the values in memory and mirrors changes into one SQLite table. TryOpen checks the file,
 * sets up the journal, creates the table if needed, prepares the statements and loads the rows, in
 * that order, and returns a store only when all of it worked. From then on a set changes the map,
 * marks the key unsaved and writes all marked keys in one transaction. Marks are cleared only
 * after a commit, so the next set, or at last the destructor, retries a failed write.
 */
#include "engine/prefs/sqlite_pref_store.h"

#include "engine/core/log.h"
#include "engine/prefs/pref_rows.h"
#include "engine/prefs/prefs_schema.h"
#include "engine/prefs/store_file_check.h"

namespace eng {
namespace {

// How long one SQLite call may wait for another connection's lock before it fails; a set can block
// its caller for that time.
constexpr int kBusyTimeoutMs = 2000;

SqlitePrefStore::OpenResult Failed(sqlite3* db, int rc) {
    const auto kind = sqlite::IsDamage(rc) ? SqlitePrefStore::Failure::Damaged : SqlitePrefStore::Failure::Unusable;
    return {nullptr, kind, sqlite::ErrorText(db, rc)};
}

// A failure that only says this process may not write here.
bool IsNotWritable(int rc) {
    // The low byte is the primary code: SQLITE_READONLY_DIRECTORY is 1544, and 1544 & 0xff gives
    // 8, which is SQLITE_READONLY.
    const int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

SqlitePrefStore::OpenResult FailedWriting(sqlite3* db, int rc) {
    if (IsNotWritable(rc)) return {nullptr, SqlitePrefStore::Failure::NotWritable, sqlite::ErrorText(db, rc)};
    return Failed(db, rc);
}

// Empty and Valid both come back as Failure::None without a store, which tells TryOpen to go on;
// it looks at the state again to decide whether to create the table.
SqlitePrefStore::OpenResult FromCheck(const StoreFileCheck& check) {
    switch (check.state) {
    case StoreFileState::Damaged: return {nullptr, SqlitePrefStore::Failure::Damaged, check.reason};
    case StoreFileState::NotWritable: return {nullptr, SqlitePrefStore::Failure::NotWritable, check.reason};
    case StoreFileState::Unusable:
        return {nullptr, IsNotWritable(check.code) ? SqlitePrefStore::Failure::NotWritable
                                                   : SqlitePrefStore::Failure::Unusable,
                check.reason};
    case StoreFileState::Empty:
    case StoreFileState::Valid: break;
    }
    return {};
}

} // namespace

SqlitePrefStore::SqlitePrefStore(std::filesystem::path file, sqlite::Connection db)
    : m_file(std::move(file)), m_db(std::move(db)) {}

SqlitePrefStore::~SqlitePrefStore() {
    if (!m_unsaved.empty() && !SaveUnsaved())
        LogError("Preference store " + m_file.string() + ": " + std::to_string(m_unsaved.size()) +
                 " unsaved values are lost at close");
}

SqlitePrefStore::OpenResult SqlitePrefStore::TryOpen(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Wrapped before rc is examined, because SQLite usually hands out a connection even when
    // opening fails, and that one must be closed too.
    sqlite::Connection db(raw);
    if (rc != SQLITE_OK) return Failed(db.get(), rc);
    // SQLite falls back to reading when the file itself cannot be opened for writing.
    if (sqlite3_db_readonly(db.get(), "main") == 1) return {nullptr, Failure::NotWritable, "the file is read-only"};
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    // Until the file is known to be ours to write, closing must not fold a WAL into it: a
    // damaged file is moved aside byte for byte, another version's file is only read.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const StoreFileCheck check = CheckStoreFile(db.get());
    if (OpenResult failed = FromCheck(check); failed.failure != Failure::None) return failed;

    // Switching to WAL can write to the file, so it waits until the check has passed. A refusal
    // for lack of write access is reported as NotWritable, so the caller can still read the file.
    if ((rc = sqlite::Execute(db.get(), "PRAGMA journal_mode=WAL")) != SQLITE_OK) return FailedWriting(db.get(), rc);
    if ((rc = sqlite::Execute(db.get(), "PRAGMA synchronous=FULL")) != SQLITE_OK) return Failed(db.get(), rc);
    if (check.state == StoreFileState::Empty &&
        (rc = sqlite::Execute(db.get(), prefs_schema::kCreateTable)) != SQLITE_OK)
        return FailedWriting(db.get(), rc);

    std::unique_ptr<SqlitePrefStore> store(new SqlitePrefStore(file, std::move(db)));
    if ((rc = store->PrepareStatements()) != SQLITE_OK) {
        // A table that takes no rows of this version (a trigger, say) can still be read.
        return {nullptr, Failure::NotWritable, sqlite::ErrorText(store->m_db.get(), rc)};
    }
    int strange = 0;
    if ((rc = ReadPrefRows(store->m_db.get(), store->m_values, strange)) != SQLITE_OK)
        return Failed(store->m_db.get(), rc); // the checkpoint stays off: nothing goes into such a file
    WarnAboutStrangeRows(file, strange);
    sqlite3_db_config(store->m_db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {std::move(store), Failure::None, {}};
}

int SqlitePrefStore::PrepareStatements() {
    sqlite3* db = m_db.get();
    int rc = SQLITE_OK;
    // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails before any row is
    // written. The later statements are compiled only while rc is still OK, which keeps the first
    // error as the result.
    m_begin = sqlite::Prepare(db, "BEGIN IMMEDIATE", rc);
    if (rc == SQLITE_OK) m_commit = sqlite::Prepare(db, "COMMIT", rc);
    if (rc == SQLITE_OK) m_rollback = sqlite::Prepare(db, "ROLLBACK", rc);
    if (rc == SQLITE_OK)
        m_upsert = sqlite::Prepare(db,
                                   "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4) "
                                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, "
                                   "int_value = excluded.int_value, text_value = excluded.text_value",
                                   rc);
    return rc;
}

void SqlitePrefStore::SetInt(const std::string& key, int value) { Store(key, value); }

void SqlitePrefStore::SetString(const std::string& key, const std::string& value) { Store(key, value); }

// The map changes first, so reads see the new value even when saving fails. Only keys are marked:
// two failed sets of one key, to 5 and then 7, leave one mark, and the retry writes 7.
void SqlitePrefStore::Store(const std::string& key, PrefValues::Value value) {
    m_values.Set(key, std::move(value));
    m_unsaved.insert(key);
    SaveUnsaved();
}

int SqlitePrefStore::WriteRow(const std::string& key, const PrefValues::Value& value) {
    sqlite3_stmt* upsert = m_upsert.get();
    // SQLITE_STATIC makes SQLite use these bytes without copying them, so key and value must stay
    // unchanged until the bindings are cleared below.
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, prefs_schema::kKindInt);
        sqlite3_bind_int(upsert, 3, *number);
        sqlite3_bind_null(upsert, 4);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, prefs_schema::kKindText);
        sqlite3_bind_null(upsert, 3);
        sqlite3_bind_text(upsert, 4, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert);
    // Done after a failed step too, since a statement that has not been reset refuses new bindings
    // and the next write would fail.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool SqlitePrefStore::SaveUnsaved() {
    int rc = sqlite::RunToEnd(m_begin.get());
    // Find cannot return null here: Store puts a key into the map before marking it, and
    // PrefValues has no way to remove one.
    for (auto it = m_unsaved.begin(); rc == SQLITE_OK && it != m_unsaved.end(); ++it)
        rc = WriteRow(*it, *m_values.Find(*it));
    if (rc == SQLITE_OK) rc = sqlite::RunToEnd(m_commit.get());

    if (rc != SQLITE_OK) {
        // Taken before the rollback, which would replace the connection's last error.
        const std::string error = sqlite::ErrorText(m_db.get(), rc);
        // Autocommit is off only inside a transaction. When BEGIN failed, or SQLite has already
        // rolled back by itself, a ROLLBACK would only raise another error.
        if (sqlite3_get_autocommit(m_db.get()) == 0) sqlite::RunToEnd(m_rollback.get());
        LogError("Preference store " + m_file.string() + ": could not save (" + error + "); keeping " +
                 std::to_string(m_unsaved.size()) + " values in memory and trying again at the next change");
        m_saveFailing = true;
        return false;
    }
    if (m_saveFailing)
        LogInfo("Preference store " + m_file.string() + ": saved again, including " +
                std::to_string(m_unsaved.size()) + " values kept in memory");
    m_saveFailing = false;
    m_unsaved.clear();
    return true;
}

} // namespace eng
