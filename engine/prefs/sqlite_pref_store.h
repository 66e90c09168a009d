#pragma once
// The preference store kept in one SQLite file (WAL journal, synchronous FULL).
// All values are also held in memory: reads never touch the disk, and a value whose
// write failed stays visible and is written again with the next change.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_values.h"
#include "engine/prefs/sqlite_handles.h"

namespace eng {

class SqlitePrefStore final : public PrefStore {
public:
    // NotWritable: the file may be readable, but this process cannot write it (a read-only
    // file or folder, or a newer version's table that takes no rows of this version).
    enum class Failure { None, Damaged, NotWritable, Unusable };
    struct OpenResult {
        std::unique_ptr<SqlitePrefStore> store; // set when Failure::None
        Failure failure = Failure::None;
        std::string reason;
    };
    // Opens the file for reading and writing, or creates it in an existing folder; logs
    // nothing. Writes nothing into a file it does not return a store for.
    static OpenResult TryOpen(const std::filesystem::path& file);

    ~SqlitePrefStore() override;

    int GetInt(const std::string& key, int defaultValue) const override { return m_values.GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return m_values.GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override { return m_values.Has(key); }
    const std::filesystem::path& File() const override { return m_file; }

private:
    SqlitePrefStore(std::filesystem::path file, sqlite::Connection db);

    int PrepareStatements();
    void Store(const std::string& key, PrefValues::Value value);
    // Writes every unsaved key in one transaction; false (logged) when that failed.
    bool SaveUnsaved();
    int WriteRow(const std::string& key, const PrefValues::Value& value);

    std::filesystem::path m_file;
    sqlite::Connection m_db; // declared before the statements: closed after them
    sqlite::Statement m_begin, m_commit, m_rollback, m_upsert;
    PrefValues m_values;
    std::set<std::string> m_unsaved;
    bool m_saveFailing = false;
};

} // namespace eng
