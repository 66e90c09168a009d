// A store that cannot be written (read-only folder or file) still shows the progress it
// holds, keeps new progress in memory for the session, says so once, and is never written
// to or moved aside.
#include <functional>
#include <map>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/read_only_place.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr char kStars[] = "Menu4_2_1_Unlock_Count";
constexpr char kCleared[] = "Menu4_2_1_Unlock";
constexpr char kTime[] = "ReviewOnegaiTime";

// Every file of a folder with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = test::ReadBytes(entry);
    return files;
}

void Execute(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void WriteProgress(PrefStore& store) {
    store.SetInt(kStars, 3);
    store.SetInt(kCleared, 1);
    store.SetString(kTime, "-8584975396854775808");
}

class PrefStoreReadOnly : public testing::Test {
protected:
    PrefStoreReadOnly() { fs::create_directory(m_folder); }

    // A store closed the normal way: no -wal or -shm is left.
    void MakeClosedStore() { WriteProgress(*PrefStore::Open(m_file)); }

    // The files a kill leaves: the store file with its WAL (and, unless dropped, its -shm),
    // taken while the writer still has them open.
    void MakeKilledStore(bool keepShm) {
        const fs::path staging = m_dir / ("staging-" + std::to_string(m_stagings++));
        fs::create_directory(staging);
        auto writer = PrefStore::Open(staging / "progress.db");
        WriteProgress(*writer);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (!keepShm && std::string(suffix) == "-shm") continue;
            fs::copy_file(staging / ("progress.db" + std::string(suffix)), m_folder / ("progress.db" + std::string(suffix)));
        }
        ASSERT_GT(fs::file_size(m_folder / "progress.db-wal"), 32u) << "the progress must still be in the WAL";
    }

    // Opens the store while `readOnly` is read-only, checks what it shows and keeps, then
    // that the folder is exactly as before.
    void ExpectShownAndKeptInMemory(const fs::path& readOnly, bool folderUnchanged) {
        const auto before = Snapshot(m_folder);
        {
            test::ReadOnlyPlace place(readOnly);
            SKIP_UNLESS_READ_ONLY(place);
            LogCapture log;
            auto store = PrefStore::Open(m_file);
            EXPECT_EQ(store->File(), m_file);
            EXPECT_EQ(store->GetInt(kStars), 3);
            EXPECT_EQ(store->GetInt(kCleared), 1);
            EXPECT_EQ(store->GetString(kTime), "-8584975396854775808");
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains(m_file.string()));
            EXPECT_TRUE(log.Contains("cannot be written"));

            // New stars for the rest of the session, with no more log lines.
            for (int stars = 4; stars <= 9; ++stars) store->SetInt(kStars, stars);
            store->SetInt("Menu4_2_2_Unlock", 1);
            EXPECT_EQ(store->GetInt(kStars), 9);
            EXPECT_EQ(store->GetInt("Menu4_2_2_Unlock"), 1);
            EXPECT_EQ(store->GetInt(kCleared), 1);
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        const auto after = Snapshot(m_folder);
        if (folderUnchanged) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(after.at("progress.db"), before.at("progress.db"));
            for (const auto& [name, bytes] : after) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        }
        // Writable again, the file holds what it held: nothing of the session went into it.
        auto reopened = PrefStore::Open(m_file);
        EXPECT_EQ(reopened->GetInt(kStars), 3);
        EXPECT_FALSE(reopened->HasKey("Menu4_2_2_Unlock"));
    }

    test::TempDir m_dir;
    fs::path m_folder = m_dir / "data";
    fs::path m_file = m_folder / "progress.db";
    int m_stagings = 0;
};

TEST_F(PrefStoreReadOnly, ReadOnlyFolders) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a store closed the normal way", [this] { MakeClosedStore(); }},
        {"a store left by a kill, WAL and -shm", [this] { MakeKilledStore(true); }},
        {"a store left by a kill, WAL without -shm", [this] { MakeKilledStore(false); }},
        {"a newer version's store",
         [this] {
             MakeClosedStore();
             Execute(m_file, "CREATE TABLE badges(name TEXT); ALTER TABLE prefs ADD COLUMN changed INTEGER;"
                               "CREATE INDEX prefs_kind ON prefs(kind)");
         }},
        {"a newer version's store whose table takes no rows of this version",
         [this] {
             Execute(m_file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                               "int_value INTEGER, text_value TEXT, profile INTEGER NOT NULL);"
                               "INSERT INTO prefs VALUES('Menu4_2_1_Unlock_Count', 1, 3, NULL, 1);"
                               "INSERT INTO prefs VALUES('Menu4_2_1_Unlock', 1, 1, NULL, 1);"
                               "INSERT INTO prefs VALUES('ReviewOnegaiTime', 2, NULL, '-8584975396854775808', 1);");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        fs::create_directory(m_folder);
        c.make();
        ExpectShownAndKeptInMemory(m_folder, true);
        if (IsSkipped()) return;
    }
}

TEST_F(PrefStoreReadOnly, AFolderNameThatLooksLikeAUriQuery) {
    // The file is named to SQLite as a URI here: nothing in the name may act as a query.
    m_folder = m_dir / "da?ta=1#x%41&immutable=0";
    m_file = m_folder / "progress.db";
    fs::create_directory(m_folder);
    MakeClosedStore();
    ExpectShownAndKeptInMemory(m_folder, true);
}

TEST_F(PrefStoreReadOnly, ReadOnlyFileInAWritableFolder) {
    MakeClosedStore();
    // SQLite may keep its -wal and -shm beside the file; the file itself stays as it was.
    ExpectShownAndKeptInMemory(m_file, false);
}

TEST_F(PrefStoreReadOnly, ADamagedFileThatCannotBeMovedIsLeftAlone) {
    test::WriteBytes(m_file, std::string(3000, '\x5a'));
    const auto before = Snapshot(m_folder);
    {
        test::ReadOnlyPlace place(m_folder);
        SKIP_UNLESS_READ_ONLY(place);
        LogCapture log;
        auto store = PrefStore::Open(m_file);
        EXPECT_TRUE(store->File().empty());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("damaged"));
        store->SetInt(kStars, 1);
        EXPECT_EQ(store->GetInt(kStars), 1);
    }
    EXPECT_EQ(Snapshot(m_folder), before);
}

TEST_F(PrefStoreReadOnly, NoStoreYetInAReadOnlyFolder) {
    test::ReadOnlyPlace place(m_folder);
    SKIP_UNLESS_READ_ONLY(place);
    LogCapture log;
    auto store = PrefStore::Open(m_file);
    EXPECT_EQ(log.Lines().size(), 1u);
    store->SetInt(kStars, 1);
    EXPECT_EQ(store->GetInt(kStars), 1);
    EXPECT_TRUE(fs::is_empty(m_folder));
}

} // namespace
} // namespace eng
