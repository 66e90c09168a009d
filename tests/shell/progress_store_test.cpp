/*
 * Checks how exercise progress is kept in the preference store, from the key strings and the level
 * catalogue up to the object that reads and writes them. Tests of the pure functions run without
 * an app; the others use UnlockStoreTest, which sets up a headless app over a store that counts
 * its writes. There a scene identifier picks topic and content, SetLevelNumber loads the star
 * count of a level, and the later calls write to the keys built from these three numbers, so the
 * calls must come in this order. Numbers outside the catalogue must reach no key.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "shell/level_catalogue.h"
#include "shell/progress_keys.h"
#include "shell/unlock_state_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CUnlockStateManager;

struct KeyCase {
    std::string built;
    std::string expected;
};

// The strings are what the preferences hold, so a changed format would lose saved progress. Two
// numbers name a content, three a level, and _Count marks the stars of that level.
TEST(UnlockKeys, BuildTheExactStrings) {
    const KeyCase cases[] = {
        {sansu::ContentKeyPrefix(4, 2), "Menu4_2"},
        {sansu::ContentKeyPrefix(10, 1), "Menu10_1"},
        {sansu::LevelClearedKey(1, 2, 10), "Menu1_2_10_Unlock"},
        {sansu::StarCountKey(1, 2, 10), "Menu1_2_10_Unlock_Count"},
        {sansu::StarCountKey(10, 3, 4), "Menu10_3_4_Unlock_Count"},
        {sansu::LevelClearedKey(16, 2, 3), "Menu16_2_3_Unlock"},
        {sansu::ContentClearedKey(3, 1), "Menu3_1_Unlock"},
        {sansu::ContentClearedKey(14, 1), "Menu14_1_Unlock"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

TEST(UnlockKeys, TopicKeysCoverEveryLevelAndContent) {
    const auto topic1 = sansu::TopicProgressKeys(1);
    // Each of the 17 levels has a cleared key and a star key, and each of the 4 contents a cleared
    // key: 17 * 2 + 4 = 38.
    EXPECT_EQ(topic1.size(), 17u * 2 + 4);
    const std::set<std::string> unique(topic1.begin(), topic1.end());
    EXPECT_EQ(unique.size(), topic1.size());
    EXPECT_TRUE(unique.count("Menu1_2_10_Unlock_Count"));
    EXPECT_TRUE(unique.count("Menu1_4_Unlock"));
    EXPECT_TRUE(sansu::TopicProgressKeys(0).empty());
    EXPECT_TRUE(sansu::TopicProgressKeys(17).empty());
    size_t all = 0;
    for (int topic = 1; topic <= 16; ++topic) all += sansu::TopicProgressKeys(topic).size();
    EXPECT_EQ(all, 119u * 2 + 41);
}

TEST(UnlockCatalogue, HoldsFortyOneContentsOfHundredNineteenLevels) {
    EXPECT_EQ(sansu::LevelCatalogue::Contents().size(), 41u);
    // Index 0 is topic 1. The sixteen values are written out rather than taken from the catalogue,
    // so a changed level count shows up with its topic.
    const int topicLevels[16] = {17, 4, 3, 6, 6, 7, 6, 7, 7, 12, 7, 7, 9, 3, 12, 6};
    int total = 0;
    for (int topic = 1; topic <= 16; ++topic) {
        EXPECT_EQ(sansu::LevelCatalogue::TopicLevelCount(topic), topicLevels[topic - 1]) << "topic " << topic;
        total += sansu::LevelCatalogue::TopicLevelCount(topic);
    }
    EXPECT_EQ(total, 119);
    int explanations = 0;
    for (const auto& c : sansu::LevelCatalogue::Contents())
        if (c.levels == 1) ++explanations;
    EXPECT_EQ(explanations, 8);
    EXPECT_EQ(sansu::LevelCatalogue::LevelCount(1, 2), 10);
    EXPECT_EQ(sansu::LevelCatalogue::LevelCount(3, 2), 0);
    EXPECT_EQ(sansu::LevelCatalogue::TopicLevelCount(0), 0);
}

struct IdentifierCase {
    const char* identifier;
    bool valid;
    int topic;
    int content;
};

// The whole name has to match: a missing number, a leading zero as in 04, a wrong start or extra
// text at the end is refused. So are well-formed names with numbers the catalogue lacks, such as
// 17_1 or 3_2.
TEST(UnlockIdentifier, ParsesSceneControllerNames) {
    const IdentifierCase cases[] = {
        {"CMenu4_2ContentsSceneEventScript", true, 4, 2},
        {"CMenu10_1ContentsSceneEventScript", true, 10, 1},
        {"CMenu1_1ContentsSceneEventScript", true, 1, 1},
        {"CMenu16_2ContentsSceneEventScript", true, 16, 2},
        {"CMenu15_3ContentsSceneEventScript", true, 15, 3},
        {"", false, 0, 0},
        {"CMenu", false, 0, 0},
        {"CMenu4ContentsSceneEventScript", false, 0, 0},
        {"CMenu4_ContentsSceneEventScript", false, 0, 0},
        {"CMenu_2ContentsSceneEventScript", false, 0, 0},
        {"CMenu04_2ContentsSceneEventScript", false, 0, 0},
        {"CMenu4_2ContentsScene", false, 0, 0},
        {"CMenu4_2ContentsSceneEventScriptX", false, 0, 0},
        {"XMenu4_2ContentsSceneEventScript", false, 0, 0},
        {"CMenu17_1ContentsSceneEventScript", false, 0, 0},
        {"CMenu3_2ContentsSceneEventScript", false, 0, 0},
        {"CMenu-4_2ContentsSceneEventScript", false, 0, 0},
        {"CMenuA_BContentsSceneEventScript", false, 0, 0},
    };
    for (const auto& c : cases) {
        const auto parsed = sansu::ParseSceneIdentifier(c.identifier);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.identifier;
        if (!parsed) continue;
        EXPECT_EQ(parsed->topic, c.topic) << c.identifier;
        EXPECT_EQ(parsed->content, c.content) << c.identifier;
    }
}

class UnlockStoreTest : public ::testing::Test {
protected:
    UnlockStoreTest() {
        auto store = std::make_unique<shelltest::CountingPrefStore>();
        // The counter map has to be fetched first, as the store is moved into the app on the next
        // line.
        writes = store->Writes();
        app = std::make_unique<eng::HeadlessApp>(shelltest::OptionsFor(assets, std::move(store)));
    }
    eng::PrefStore& prefs() { return app->prefs(); }
    CUnlockStateManager& Store() { return *CUnlockStateManager::Instance(); }
    // What the star rule does for one right answer.
    void GrantStar() {
        // Raises the count in memory, stores it, and clears the level on exactly the fifth star.
        // The test for equality keeps a sixth star from clearing it again.
        auto& store = Store();
        ++store.m_nStarUnlockCount;
        store.SetStarUnlockCount();
        if (store.m_nStarUnlockCount == 5) store.SetLevelUnlock();
    }

    // Members are destroyed in reverse order, so app goes first, while the assets it was set up
    // with still exist.
    shelltest::ShellAssets assets;
    std::shared_ptr<std::map<std::string, int>> writes;
    std::unique_ptr<eng::HeadlessApp> app;
};

TEST_F(UnlockStoreTest, InstanceIsOnePersistentObject) {
    assets.WriteScene("A", shelltest::SceneWith(""));
    assets.WriteScene("B", shelltest::SceneWith(""));
    ASSERT_TRUE(app->LoadScene("A"));
    CUnlockStateManager* first = CUnlockStateManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "UnlockStateManager");
    EXPECT_TRUE(first->gameObject().IsPersistent());
    EXPECT_EQ(CUnlockStateManager::Instance(), first);
    first->SetCategoryNumberAndSubMenuNumber("CMenu4_2ContentsSceneEventScript");
    ASSERT_TRUE(app->LoadScene("B"));
    EXPECT_EQ(CUnlockStateManager::Instance(), first);
    EXPECT_EQ(first->m_nCategoryNumber, 4);
    EXPECT_EQ(first->m_nScreenBairitu, 1);
}

TEST_F(UnlockStoreTest, MalformedIdentifierKeepsTopicAndContent) {
    auto& store = Store();
    store.SetCategoryNumberAndSubMenuNumber("CMenu10_1ContentsSceneEventScript");
    // The name lacks its content number, so the call logs it and leaves both numbers as they were
    // instead of setting only the topic.
    store.SetCategoryNumberAndSubMenuNumber("CMenu1");
    EXPECT_EQ(store.m_nCategoryNumber, 10);
    EXPECT_EQ(store.m_nSubMenuNumber, 1);
    EXPECT_TRUE(app->LogContains("'CMenu1' is not an exercise scene identifier"));
}

TEST_F(UnlockStoreTest, StarsPastFiveKeepCountingAndClearOnce) {
    auto& store = Store();
    store.SetCategoryNumberAndSubMenuNumber("CMenu4_2ContentsSceneEventScript");
    store.SetLevelNumber(2);
    EXPECT_EQ(store.m_nStarUnlockCount, 0);
    // Stars 1 to 6 are all stored, but the level is cleared only at star 5; the sixth raises the
    // count to 6 while the number shown stays at 5.
    for (int i = 0; i < 6; ++i) GrantStar();
    EXPECT_EQ(prefs().GetInt("Menu4_2_2_Unlock_Count"), 6);
    EXPECT_EQ(store.GetMaxStarUnlockCount(), 5);
    EXPECT_EQ(prefs().GetInt("Menu4_2_2_Unlock"), 1);
    EXPECT_EQ((*writes)["Menu4_2_2_Unlock"], 1);
    // Level 2 clears no content.
    EXPECT_FALSE(prefs().HasKey("Menu4_2_Unlock"));

    store.SetLevelNumber(2);
    EXPECT_EQ(store.m_nStarUnlockCount, 6);
    EXPECT_EQ(store.GetMaxStarUnlockCount(), 5);
    store.SetLevelNumber(1);
    EXPECT_EQ(store.m_nStarUnlockCount, 0);
}

TEST_F(UnlockStoreTest, StoredCountsAreReadInARangeThatShowsAndAddsSafely) {
    struct Case {
        int stored;
        int loaded;
        int shown;
        bool logged;
    };
    // Counts above 5 are kept and capped at 5 only for display; negative ones are read as 0 and
    // logged once.
    for (const Case c : {Case{7, 7, 5, false}, Case{INT_MAX, INT_MAX, 5, false}, Case{-3, 0, 0, true},
                         Case{INT_MIN, 0, 0, true}}) {
        SCOPED_TRACE(c.stored);
        auto& store = Store();
        store.SetCategoryNumberAndSubMenuNumber("CMenu4_2ContentsSceneEventScript");
        prefs().SetInt("Menu4_2_3_Unlock_Count", c.stored);
        const int logBefore = app->log()->Count("Menu4_2_3_Unlock_Count");
        store.SetLevelNumber(3);
        EXPECT_EQ(store.m_nStarUnlockCount, c.loaded);
        EXPECT_EQ(store.GetMaxStarUnlockCount(), c.shown);
        EXPECT_EQ(app->log()->Count("Menu4_2_3_Unlock_Count") - logBefore, c.logged ? 1 : 0);
    }
}

TEST_F(UnlockStoreTest, LevelOneAlsoClearsItsContent) {
    auto& store = Store();
    store.SetCategoryNumberAndSubMenuNumber("CMenu10_1ContentsSceneEventScript");
    store.SetLevelNumber(1);
    // Writes two keys for level 1, the level's and the content's; the content key is what unlocks
    // the next item of the sub menu.
    store.SetLevelUnlock();
    EXPECT_EQ(prefs().GetInt("Menu10_1_1_Unlock"), 1);
    EXPECT_EQ(prefs().GetInt("Menu10_1_Unlock"), 1);
    EXPECT_EQ(store.GetTotalSubMenuUnlockCount(), 1);
    EXPECT_EQ(store.GetSubMenuUnlockCount(10), (std::array<int, 2>{1, 12}));
}

TEST_F(UnlockStoreTest, ExplanationClearLeavesTheCountInMemoryAtZero) {
    auto& store = Store();
    store.SetCategoryNumberAndSubMenuNumber("CMenu4_1ContentsSceneEventScript");
    store.SetLevelNumber(1);
    store.SetLevelUnlock();
    // The overload with an argument writes the key but not m_nStarUnlockCount; the count in memory
    // follows only when the level is chosen again.
    store.SetStarUnlockCount(5);
    EXPECT_EQ(prefs().GetInt("Menu4_1_1_Unlock_Count"), 5);
    EXPECT_EQ(store.m_nStarUnlockCount, 0);
    EXPECT_EQ(store.GetMaxStarUnlockCount(), 0);
    store.SetLevelNumber(1);
    EXPECT_EQ(store.m_nStarUnlockCount, 5);
}

TEST_F(UnlockStoreTest, TenthLevelOfDigitWriting) {
    auto& store = Store();
    store.SetCategoryNumberAndSubMenuNumber("CMenu1_2ContentsSceneEventScript");
    store.SetLevelNumber(10);
    for (int i = 0; i < 5; ++i) GrantStar();
    EXPECT_EQ(prefs().GetInt("Menu1_2_10_Unlock"), 1);
    EXPECT_EQ(prefs().GetInt("Menu1_2_10_Unlock_Count"), 5);
    EXPECT_EQ(store.GetSubMenuUnlockCount(1), (std::array<int, 2>{1, 17}));
}

TEST_F(UnlockStoreTest, FreshInstallCounts) {
    auto& store = Store();
    EXPECT_EQ(store.GetTotalSubMenuUnlockCount(), 0);
    // The pair holds cleared and existing levels; a topic outside the catalogue gives zero for
    // both.
    EXPECT_EQ(store.GetSubMenuUnlockCount(1), (std::array<int, 2>{0, 17}));
    EXPECT_EQ(store.GetSubMenuUnlockCount(17), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(store.GetSubMenuUnlockCount(0), (std::array<int, 2>{0, 0}));
}

TEST_F(UnlockStoreTest, CountersAddStoredValues) {
    // Cleared contents and levels of several topics, written as other modules would.
    prefs().SetInt("Menu1_1_Unlock", 1);
    prefs().SetInt("Menu16_2_Unlock", 1);
    prefs().SetInt("Menu5_1_Unlock", 0);
    prefs().SetInt("Menu1_2_3_Unlock", 1);
    prefs().SetInt("Menu1_4_3_Unlock", 1);
    prefs().SetInt("Menu2_1_1_Unlock", 1);
    prefs().SetString("Menu7_1_Unlock", "1"); // a value of the wrong type reads as absent
    auto& store = Store();
    // Only content keys count here: 1_1 and 16_2 add 1 each, 5_1 adds 0 and the string at 7_1 is
    // taken as absent, so the sum is 2.
    EXPECT_EQ(store.GetTotalSubMenuUnlockCount(), 2);
    // Only level keys of topic 1 count here, 1_2_3 and 1_4_3; the content key 1_1 is not a level.
    EXPECT_EQ(store.GetSubMenuUnlockCount(1), (std::array<int, 2>{2, 17}));
    EXPECT_EQ(store.GetSubMenuUnlockCount(2), (std::array<int, 2>{1, 4}));
}

TEST_F(UnlockStoreTest, WritesOutsideTheCatalogueAreRefused) {
    auto& store = Store();
    // No scene registered yet: topic 0, content 0, level 0.
    store.m_nStarUnlockCount = 1;
    // Each of the three writes would build a key with zeros in it, so each must be dropped.
    store.SetStarUnlockCount();
    store.SetLevelUnlock();
    store.SetSubMenuUnlock();
    store.SetCategoryNumberAndSubMenuNumber("CMenu4_3ContentsSceneEventScript");
    store.SetLevelNumber(3); // content 4_3 has two levels
    store.SetStarUnlockCount(5);
    EXPECT_TRUE(writes->empty());
    EXPECT_TRUE(app->LogContains("no level 4_3_3 in the catalogue"));
}

} // namespace
