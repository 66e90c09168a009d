/*
 * Checks what a preference store promises when its file is healthy: values come back with the
 * right type, defaults cover what is missing, and odd keys stay intact. The persistence tests
 * write in an inner scope, let the store be destroyed there, and read through a second store on
 * the same file, so a pass proves that the data reached the disk. The in-memory store is held to
 * the same typing rules without a file. The last test fixes how the data folder is chosen from
 * environment variables, which ScopedEnv sets and puts back.
 */
#include "engine/prefs/pref_store.h"

#include <climits>
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

// Gives each test its own folder, and so a store file that does not exist until the test opens it.
class PrefStoreFile : public testing::Test {
protected:
    // Each call makes a new store on the same path. Tests let the earlier one go out of scope
    // first, so that the later one has only the file to read from.
    std::unique_ptr<PrefStore> OpenStore() { return PrefStore::Open(m_file); }

    // Declared before m_file because that path is built from it.
    test::TempDir m_dir;
    std::filesystem::path m_file = m_dir / "progress.db";
};

// Covers both ends of the int range and a number far outside it kept as text, which must come back
// character for character.
TEST_F(PrefStoreFile, ValuesSurviveReopening) {
    {
        auto store = OpenStore();
        EXPECT_EQ(store->File(), m_file);
        store->SetInt("Menu1_2_1_Unlock", 1);
        store->SetInt("Menu1_2_1_Unlock_Count", 7);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetString("ReviewOnegaiTime", "-8584975396854775808");
        store->SetString("empty", "");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Menu1_2_1_Unlock"), 1);
    EXPECT_EQ(store->GetInt("Menu1_2_1_Unlock_Count"), 7);
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetString("ReviewOnegaiTime"), "-8584975396854775808");
    // An empty string is a stored value, not an absence: the key exists, and the fallback "unset"
    // must not be returned.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "unset"), "");
}

// Without a second argument the getters fall back to 0 and an empty string. A caller that must
// tell a stored 0 from an absent key can pass another default, such as -1, or ask HasKey.
TEST_F(PrefStoreFile, AbsentKeysGiveTheDefault) {
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("PlayModeNumber"));
    EXPECT_EQ(store->GetInt("PlayModeNumber"), 0);
    EXPECT_EQ(store->GetInt("PlayModeNumber", -1), -1);
    EXPECT_EQ(store->GetString("ReviewOnegaiTime"), "");
    EXPECT_EQ(store->GetString("ReviewOnegaiTime", "none"), "none");
}

// A getter of the other type gives its default and does not convert: "number" holds 5, yet
// GetString does not return "5". A key holds one value of one type, so setting it with the other
// type discards the old value.
TEST_F(PrefStoreFile, ValuesAreTypedAndTheLastSetWins) {
    {
        auto store = OpenStore();
        store->SetInt("number", 5);
        store->SetString("text", "abc");
        EXPECT_EQ(store->GetString("number", "default"), "default");
        EXPECT_EQ(store->GetInt("text", -9), -9);

        store->SetInt("changes", 1);
        store->SetInt("changes", 2);
        store->SetString("becomesInt", "was text");
        store->SetInt("becomesInt", 3);
        store->SetInt("becomesText", 4);
        store->SetString("becomesText", "now text");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("changes"), 2);
    EXPECT_EQ(store->GetInt("becomesInt"), 3);
    // The earlier "was text" must not linger behind the new int, in memory or in the file.
    EXPECT_EQ(store->GetString("becomesInt", "default"), "default");
    EXPECT_EQ(store->GetString("becomesText"), "now text");
    EXPECT_EQ(store->GetInt("becomesText", -1), -1);
}

TEST_F(PrefStoreFile, KeysAndTextsAreStoredExactly) {
    // Covers SQL quoting, LIKE and GLOB wildcards, non-ASCII text, a trailing space, the empty key
    // and a very long one. The key with a NUL passes its length, 10, explicitly; without it the
    // string would end at the NUL and be just "nul".
    const std::vector<std::string> keys = {"Menu1_2_10_Unlock", "a'; DROP TABLE prefs;--", "\"quoted\"", "キー",
                                           "%_*?", "trailing space ", "", std::string("nul\0inside", 10),
                                           std::string(2000, 'k')};
    const std::string text = "レビュー 'x'\n\"y\"; DROP TABLE prefs;";
    {
        auto store = OpenStore();
        // Keys get the values 100 to 108, all different and none equal to the default 0. Two keys
        // that were merged, or one that was lost, would show up as a wrong number.
        for (size_t i = 0; i < keys.size(); ++i) store->SetInt(keys[i], static_cast<int>(i) + 100);
        store->SetString("text", text);
    }
    auto store = OpenStore();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(store->HasKey(keys[i])) << keys[i];
        EXPECT_EQ(store->GetInt(keys[i]), static_cast<int>(i) + 100) << keys[i];
    }
    // Similar-looking keys stay distinct.
    EXPECT_FALSE(store->HasKey("Menu1_2_1_Unlock"));
    // This is what the NUL key would turn into if it were cut at its NUL on the way into the
    // database.
    EXPECT_FALSE(store->HasKey("nul"));
    EXPECT_FALSE(store->HasKey("trailing space"));
    EXPECT_EQ(store->GetString("text"), text);
}

// Neither "a" nor "b" exists, so opening has to create both levels. Creating a store and reopening
// it are normal events and must log nothing.
TEST_F(PrefStoreFile, OpensQuietlyAndCreatesMissingFolders) {
    const auto nested = m_dir / "a" / "b" / "progress.db";
    LogCapture log;
    {
        auto store = PrefStore::Open(nested);
        EXPECT_EQ(store->File(), nested);
        store->SetInt("x", 1);
    }
    EXPECT_EQ(PrefStore::Open(nested)->GetInt("x"), 1);
    EXPECT_TRUE(log.Lines().empty());
}

// The empty File() marks a store without a file. Setting "a" again as text also changes its type,
// as in a store on disk.
TEST(PrefStoreInMemory, HoldsTypedValues) {
    auto store = PrefStore::InMemory();
    EXPECT_TRUE(store->File().empty());
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->SetString("a", "one");
    EXPECT_EQ(store->GetString("a"), "one");
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("b"), "two");
    EXPECT_FALSE(store->HasKey("c"));
}

// Sets or clears an environment variable for one test, restoring it afterwards.
class ScopedEnv {
public:
    // A null value clears the variable, while "" sets it to empty; the tests below need both
    // states.
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change because the pointer from getenv may stop being
        // valid once setenv or unsetenv runs.
        if (const char* old = std::getenv(name)) m_old = old;
        // The last argument, 1, makes setenv overwrite; with 0 a variable that is already set
        // would keep its old value.
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    // A variable that was unset before is unset again, not left as an empty string, which is why
    // the old value is an optional.
    ~ScopedEnv() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* m_name;
    std::optional<std::string> m_old;
};

// XDG_DATA_HOME counts only when it is an absolute path; relative, unset or empty, it gives way to
// .local/share under HOME. With no HOME either, the result is a folder relative to the working
// directory. Each block restores the environment before the next one starts.
TEST(PrefStoreDataDir, FollowsTheXdgRules) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        ScopedEnv home("HOME", "/home/child");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/data/home/sansu"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        ScopedEnv home("HOME", "/home/child");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/child/.local/share/sansu"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/child");
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("/home/child/.local/share/sansu"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "");
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(DefaultDataDir(), std::filesystem::path("sansu-data"));
    }
    EXPECT_EQ(PrefFileIn("/data/home/sansu"), std::filesystem::path("/data/home/sansu/progress.db"));
}

} // namespace
} // namespace eng
