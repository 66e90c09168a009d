// A store file written by a newer version of the app: its own tables, columns and indexes
// are left alone, and the progress in the prefs table is used and kept as usual.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Both extra columns tolerate an insert that does not name them: changed has a default and note
// may be NULL. That keeps the table writable for this version.
constexpr char kPrefsWithExtraColumn[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT, "
    "changed INTEGER NOT NULL DEFAULT 0, note TEXT);";
constexpr char kPlainPrefs[] =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT);";
// The columns are named so that the same rows fit both schemas; four bare values would be refused
// by the table with six columns.
constexpr char kRows[] =
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES('Menu4_2_1_Unlock_Count', 1, 4, NULL);"
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES('ReviewOnegaiTime', 2, NULL, 'x');";

// A direct SQLite connection for preparing and inspecting files without PrefStore. It owns the
// handle, so copying is disabled: two copies would close it twice.
class SqliteFile {
public:
    explicit SqliteFile(const fs::path& file) { sqlite3_open(file.c_str(), &m_db); }
    ~SqliteFile() { sqlite3_close(m_db); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;

    void Run(const std::string& sql) {
        ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(m_db);
    }
    // The first column of the first row as text; "" when there is none.
    std::string Text(const std::string& sql) {
        // Stays null when the statement cannot be prepared, and sqlite3_finalize accepts null, so
        // every path can share the one cleanup.
        sqlite3_stmt* statement = nullptr;
        std::string text;
        // A NULL column gives a null pointer and so counts as no text. The text is copied before
        // the finalize, which frees SQLite's buffer.
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
        return text;
    }

private:
    sqlite3* m_db = nullptr;
};

TEST(PrefStoreNewerVersion, ItsAdditionsAreLeftAloneAndProgressIsKept) {
    struct Case {
        const char* what;
        std::string schema;
        const char* untouched; // a query whose answer this version must not change
        const char* answer;
    };
    const Case cases[] = {
        {"another table", std::string(kPlainPrefs) + "CREATE TABLE badges(name TEXT); INSERT INTO badges VALUES('gold');",
         "SELECT group_concat(name) FROM badges", "gold"},
        {"more columns", kPrefsWithExtraColumn, "SELECT note FROM prefs WHERE key = 'ReviewOnegaiTime'", "kept"},
        {"an index and a view",
         std::string(kPlainPrefs) + "CREATE INDEX prefs_kind ON prefs(kind); CREATE VIEW stars AS SELECT key FROM prefs;",
         "SELECT count(*) FROM sqlite_master WHERE name IN ('prefs_kind', 'stars')", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path file = dir / "progress.db";
        {
            // The scope closes this connection before the store opens the file.
            SqliteFile db(file);
            db.Run(c.schema + kRows);
            // Tied to the case's label above: if the two differ, note stays NULL and the final
            // query returns an empty text instead of "kept".
            if (std::string(c.what) == "more columns") db.Run("UPDATE prefs SET note = 'kept'");
        }
        LogCapture log;
        {
            auto store = PrefStore::Open(file);
            EXPECT_EQ(store->File(), file);
            EXPECT_EQ(store->GetInt("Menu4_2_1_Unlock_Count"), 4);
            EXPECT_EQ(store->GetString("ReviewOnegaiTime"), "x");
            // Covers changing a number, adding a key and changing a text. The text's row is the
            // one whose note is queried later, so the write must update the row in place; deleting
            // and reinserting it would lose the note.
            store->SetInt("Menu4_2_1_Unlock_Count", 5);
            store->SetInt("Menu4_2_1_Unlock", 1);
            store->SetString("ReviewOnegaiTime", "y");
        }
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        // No aside copy was made, and closing the store left no side files.
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"progress.db"});
        auto reopened = PrefStore::Open(file);
        EXPECT_EQ(reopened->GetInt("Menu4_2_1_Unlock_Count"), 5);
        EXPECT_EQ(reopened->GetInt("Menu4_2_1_Unlock"), 1);
        EXPECT_EQ(reopened->GetString("ReviewOnegaiTime"), "y");
        reopened.reset();
        EXPECT_EQ(SqliteFile(file).Text(c.untouched), c.answer);
    }
}

TEST(PrefStoreNewerVersion, ATableThatTakesNoRowsOfThisVersionIsOnlyRead) {
    test::TempDir dir;
    const fs::path file = dir / "progress.db";
    {
        SqliteFile db(file);
        // The profile column is NOT NULL without a default, so an insert that knows only the other
        // four columns fails. The table can be read but not added to.
        db.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
               "text_value TEXT, profile INTEGER NOT NULL);"
               "INSERT INTO prefs VALUES('Menu4_2_1_Unlock_Count', 1, 4, NULL, 7);");
    }
    const std::string bytes = test::ReadBytes(file);
    LogCapture log;
    {
        auto store = PrefStore::Open(file);
        EXPECT_EQ(store->GetInt("Menu4_2_1_Unlock_Count"), 4);
        // Four writes, yet the log check below allows one line in total. The last value, 8, must
        // come from memory, since the file may not change.
        for (int stars = 5; stars <= 8; ++stars) store->SetInt("Menu4_2_1_Unlock_Count", stars);
        EXPECT_EQ(store->GetInt("Menu4_2_1_Unlock_Count"), 8);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    // The message has to name the column that prevents writing.
    EXPECT_TRUE(log.Contains("profile"));
    // Compared after the store has closed, so a late write on closing would show up too.
    EXPECT_EQ(test::ReadBytes(file), bytes);
    for (const auto& name : dir.Entries()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

} // namespace
} // namespace eng
