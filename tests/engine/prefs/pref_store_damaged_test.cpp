// Store files that cannot serve as the store are moved aside, byte for byte, and a fresh
// store takes their place.
#include <regex>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/prefs/damaged_store_file.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Builds the file through SQLite directly, bypassing PrefStore, so a test can plant any schema.
// The SQL may hold several statements separated by semicolons. A failed ASSERT here ends only this
// helper, not the test that called it.
void MakeDatabase(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A closed store with enough rows to fill several pages.
void MakeFilledStore(const fs::path& file) {
    // The store closes when this function returns, so the caller can measure and cut the finished
    // file.
    auto store = PrefStore::Open(file);
    // The values alone take 300 * 200 = 60,000 bytes, well above the 8 * 4096 = 32,768 that the
    // truncation test requires.
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
}

// Each test plants bytes at m_file and then lets ExpectMovedAsideAndFresh open a store over them,
// or opens one itself when the file should stay in place. FindAside is how both kinds tell whether
// a move happened.
class PrefStoreDamaged : public testing::Test {
protected:
    // Opens the store over the damaged file and checks what must always hold: one log line
    // naming both paths, the original bytes in the aside file, and a fresh working store.
    void ExpectMovedAsideAndFresh(const std::string& originalBytes) {
        // Capturing starts before Open, because the one expected line is logged while the store
        // opens.
        LogCapture log;
        {
            // The inner scope closes the store, so the checks below see what reached the disk.
            auto store = PrefStore::Open(m_file);
            ASSERT_EQ(store->File(), m_file);
            // The filled store and one of the foreign schemas hold a key0, so finding it here
            // would mean old rows leaked into the fresh store.
            EXPECT_FALSE(store->HasKey("key0"));
            store->SetInt("after", 1);
        }
        const fs::path aside = FindAside();
        ASSERT_FALSE(aside.empty()) << "nothing was moved aside";
        // The whole name must match, so a numbered name such as one ending in Z-2 fails: with no
        // earlier aside file, the plain time stamp has to be free.
        EXPECT_TRUE(std::regex_match(aside.filename().string(), std::regex(R"(progress\.db\.damaged-\d{8}T\d{6}Z)")))
            << aside;
        EXPECT_EQ(test::ReadBytes(aside), originalBytes);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(m_file.string()));
        EXPECT_TRUE(log.Contains(aside.string()));

        // The second open is judged on its own: it must find the value in the file and have
        // nothing to report, which also rules out a second move.
        log.Clear();
        EXPECT_EQ(PrefStore::Open(m_file)->GetInt("after"), 1);
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    }

    // Skips the -wal and -shm companions so that the result is the main file. An empty path means
    // nothing was moved, which some tests expect.
    fs::path FindAside() const {
        for (const auto& name : m_dir.Entries())
            if (name.starts_with("progress.db.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                return m_dir / name;
        return {};
    }

    // Must stay declared before m_file, whose initializer uses it.
    test::TempDir m_dir;
    fs::path m_file = m_dir / "progress.db";
};

TEST_F(PrefStoreDamaged, GarbageBytes) {
    std::string garbage;
    // A fixed pattern, the same on every run: the first bytes are 0, 138 and 25. At 5000 bytes it
    // is longer than one 4096-byte page.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 251);
    test::WriteBytes(m_file, garbage);
    ExpectMovedAsideAndFresh(garbage);
}

TEST_F(PrefStoreDamaged, TextThatLooksLikeAHeader) {
    // The 15 characters plus the appended zero byte form SQLite's 16-byte file signature, so only
    // the filler after it gives the file away.
    const std::string bytes = std::string("SQLite format 3") + '\0' + std::string(200, 'x');
    test::WriteBytes(m_file, bytes);
    ExpectMovedAsideAndFresh(bytes);
}

// The parameter is the fraction of the file that is kept.
class PrefStoreTruncated : public PrefStoreDamaged, public testing::WithParamInterface<double> {};

TEST_P(PrefStoreTruncated, IsMovedAside) {
    MakeFilledStore(m_file);
    const auto fullSize = fs::file_size(m_file);
    // Also shows that the rows are in the main file and not in a side file. With more than eight
    // pages, even keeping 0.75 cuts off at least two of them.
    ASSERT_GT(fullSize, 8u * 4096u);
    fs::resize_file(m_file, static_cast<uintmax_t>(static_cast<double>(fullSize) * GetParam()));
    // The bytes are read after the cut and before the store opens, so they are what the aside file
    // must hold.
    ExpectMovedAsideAndFresh(test::ReadBytes(m_file));
}

// Fractions of the full file: mid-page, at a page edge-ish, first page only, inside the header.
INSTANTIATE_TEST_SUITE_P(PrefStore, PrefStoreTruncated, testing::Values(0.5, 0.75, 0.1, 0.002));

// The parameter is SQL that makes a sound SQLite database whose prefs table is absent or of the
// wrong shape.
class PrefStoreForeignSchema : public PrefStoreDamaged, public testing::WithParamInterface<const char*> {};

TEST_P(PrefStoreForeignSchema, IsMovedAside) {
    MakeDatabase(m_file, GetParam());
    ExpectMovedAsideAndFresh(test::ReadBytes(m_file));
}

// In order: no prefs table, missing columns, a key that is not the primary key, a primary key over
// two columns, a kind of the wrong type, and a view in place of the table.
INSTANTIATE_TEST_SUITE_P(
    PrefStore, PrefStoreForeignSchema,
    testing::Values("CREATE TABLE other(x); INSERT INTO other VALUES(1);",
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT); INSERT INTO prefs VALUES('key0', 'v');",
                    "CREATE TABLE prefs(key TEXT, kind INTEGER, int_value INTEGER, text_value TEXT)",
                    "CREATE TABLE prefs(key TEXT, kind INTEGER, int_value INTEGER, text_value TEXT, profile INTEGER, "
                    "PRIMARY KEY(key, profile))",
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT, int_value INTEGER, text_value TEXT)",
                    "CREATE VIEW prefs AS SELECT 1 AS key"));

TEST_F(PrefStoreDamaged, SideFilesMoveWithTheStoreFile) {
    const std::string garbage(3000, '\x5a');
    const std::string wal = "wal bytes of another file";
    const std::string shm = "shm bytes";
    test::WriteBytes(m_file, garbage);
    test::WriteBytes(m_dir / "progress.db-wal", wal);
    test::WriteBytes(m_dir / "progress.db-shm", shm);
    // Three files move, yet the helper still allows one log line only, and the fresh store must
    // not pick up the planted WAL.
    ExpectMovedAsideAndFresh(garbage);

    const fs::path aside = FindAside();
    // The suffix goes after the complete aside name, because SQLite looks for a WAL under the
    // database's own name plus -wal.
    EXPECT_EQ(test::ReadBytes(aside.string() + "-wal"), wal);
    // The -shm is only SQLite's index of the WAL, rebuilt whenever the file is read: it moves
    // along, but its bytes are SQLite's to rewrite.
    EXPECT_TRUE(fs::exists(aside.string() + "-shm"));
}

TEST_F(PrefStoreDamaged, AnEmptyFileIsAFreshStore) {
    test::WriteBytes(m_file, "");
    LogCapture log;
    // The temporary store is closed at the end of this statement, so the next line reads the value
    // back from disk.
    PrefStore::Open(m_file)->SetInt("x", 2);
    EXPECT_EQ(PrefStore::Open(m_file)->GetInt("x"), 2);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(FindAside().empty());
}

TEST_F(PrefStoreDamaged, StrangeRowsAreSkippedNotTheStore) {
    // Kind 1 reads int_value and kind 2 reads text_value. SQLite keeps 'abc' as text even in an
    // INTEGER column, 9999999999 is above the 32-bit limit of 2147483647, kind 7 is neither, and
    // the last row has no text.
    MakeDatabase(m_file,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, "
                 "text_value TEXT);"
                 "INSERT INTO prefs VALUES('good', 1, 5, NULL);"
                 "INSERT INTO prefs VALUES('goodText', 2, NULL, 'hello');"
                 "INSERT INTO prefs VALUES('intAsText', 1, 'abc', NULL);"
                 "INSERT INTO prefs VALUES('tooBig', 1, 9999999999, NULL);"
                 "INSERT INTO prefs VALUES('unknownKind', 7, 1, 'x');"
                 "INSERT INTO prefs VALUES('textMissing', 2, 3, NULL);");
    LogCapture log;
    auto store = PrefStore::Open(m_file);
    EXPECT_EQ(store->GetInt("good"), 5);
    EXPECT_EQ(store->GetString("goodText"), "hello");
    for (const char* key : {"intAsText", "tooBig", "unknownKind", "textMissing"}) EXPECT_FALSE(store->HasKey(key)) << key;
    // One line covers all four skipped rows.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("4"));
    EXPECT_TRUE(FindAside().empty());

    // The skipped row is still in the table under this primary key, so the write has to replace it
    // and not just insert.
    store->SetInt("tooBig", 6);
    store.reset();
    EXPECT_EQ(PrefStore::Open(m_file)->GetInt("tooBig"), 6);
}

TEST_F(PrefStoreDamaged, AsideNamesAreNeverReused) {
    const std::time_t when = 1'700'000'000; // 2023-11-14 22:13:20 UTC
    const fs::path first = m_dir / "progress.db.damaged-20231114T221320Z";
    test::WriteBytes(first, "older copy");
    // Only a -wal holds the -2 name, and that alone must make the name count as taken; otherwise a
    // moved file would be paired with a foreign WAL.
    test::WriteBytes(m_dir / "progress.db.damaged-20231114T221320Z-2-wal", "older wal");

    test::WriteBytes(m_file, "damaged A");
    const MovedAside a = MoveStoreFileAside(m_file, when);
    ASSERT_TRUE(a.path) << a.error;
    // The plain name and -2 are taken, so the first free one is -3. The second move has the same
    // time stamp and finds -3 used as well, which gives -4.
    EXPECT_EQ(*a.path, m_dir / "progress.db.damaged-20231114T221320Z-3");

    test::WriteBytes(m_file, "damaged B");
    test::WriteBytes(m_dir / "progress.db-wal", "wal B");
    const MovedAside b = MoveStoreFileAside(m_file, when);
    ASSERT_TRUE(b.path) << b.error;
    EXPECT_EQ(*b.path, m_dir / "progress.db.damaged-20231114T221320Z-4");

    EXPECT_EQ(test::ReadBytes(first), "older copy");
    EXPECT_EQ(test::ReadBytes(m_dir / "progress.db.damaged-20231114T221320Z-2-wal"), "older wal");
    EXPECT_EQ(test::ReadBytes(*a.path), "damaged A");
    EXPECT_EQ(test::ReadBytes(*b.path), "damaged B");
    EXPECT_EQ(test::ReadBytes(b.path->string() + "-wal"), "wal B");
    EXPECT_FALSE(fs::exists(m_file));
    EXPECT_FALSE(fs::exists(m_dir / "progress.db-wal"));
}

TEST(PrefStoreUnwritable, FallsBackToMemory) {
    test::TempDir dir;
    // A regular file where the folder should be: nothing can be created below it, even as root.
    test::WriteBytes(dir / "blocker", "not a folder");
    const fs::path file = dir / "blocker" / "sansu" / "progress.db";

    LogCapture log;
    // An empty File() marks a store that lives in memory only; it still takes and returns values.
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(store->File().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains(file.string()));
    store->SetInt("x", 3);
    EXPECT_EQ(store->GetInt("x"), 3);
    EXPECT_EQ(test::ReadBytes(dir / "blocker"), "not a folder");
}

TEST(PrefStoreUnwritable, AFolderInPlaceOfTheFileIsLeftAlone) {
    test::TempDir dir;
    const fs::path file = dir / "progress.db";
    fs::create_directory(file);
    LogCapture log;
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(store->File().empty());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(file));
    // The folder is neither renamed aside nor joined by a new file.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"progress.db"});
}

} // namespace
} // namespace eng
