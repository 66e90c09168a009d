// The topic reset of manage mode: the icons, the question, the keys written and the reload.
#include <string>
#include <vector>

#include "menu_fixture.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/progress_keys.h"

namespace {

using menutest::MenuTest;
using menutest::Prefs;

// Drives a topic reset through the running main menu and checks what it leaves in the store.
// Progress builds a store with manage mode on, Open starts the menu on it, and AskReset taps a
// topic's icon and leaves the question box open. A yes writes the zeros at once, then the tiles
// fly out and the menu scene loads again. A no or the back key leaves both store and scene alone.
// Manage mode has to be on before AskReset, because the icons are hidden without it.
class ResetTest : public MenuTest {
protected:
    sansu::CMainMenuSceneEventScript* Menu() {
        return Obj("MainMenuSceneEventScript")->GetComponent<sansu::CMainMenuSceneEventScript>();
    }
    // Every progress key of a topic set to 1, in manage mode.
    static Prefs Progress(std::initializer_list<int> topics) {
        Prefs prefs{{"PlayModeNumber", 1}};
        for (int topic : topics)
            for (const std::string& key : sansu::TopicProgressKeys(topic)) prefs[key] = 1;
        return prefs;
    }
    void AskReset(int topic) {
        ASSERT_TRUE(Press("Menu_" + std::to_string(topic) + "_ResetIcon"));
        // The box ignores closing while it grows in, so the answer or back key that follows must
        // come after this wait.
        app().Wait(0.5f);
        ASSERT_TRUE(BoxOpen());
    }
};

TEST_F(ResetTest, IconsShowOnlyInManageMode) {
    for (const auto& [prefs, shown] : std::vector<std::pair<Prefs, bool>>{
             {{}, false}, {{{"PlayModeNumber", 0}}, false}, {{{"PlayModeNumber", 1}}, true}}) {
        Open("MainMenuScene", prefs);
        app().Wait(1.0f);
        for (int topic : sansu::LevelCatalogue::Topics())
            EXPECT_EQ(Shown("Menu_" + std::to_string(topic) + "_ResetIcon"), shown) << "topic " << topic;
    }
}

// Every level-cleared and star-count key of the topic's levels and its content-cleared keys.
size_t ProgressKeyCount(int topic) {
    // Counted from the catalogue and not from the key list, so a list that drops a level fails the
    // size check: two keys per level plus one per content.
    return static_cast<size_t>(2 * sansu::LevelCatalogue::TopicLevelCount(topic) +
                               sansu::LevelCatalogue::ContentCount(topic));
}

TEST_F(ResetTest, ResettingTopicFourClearsItsKeysAndReloadsOnPageTwo) {
    Prefs prefs = Progress({4, 5});
    prefs["Menu4_2_1_Unlock_Count"] = 7;
    // Topic 3 shares page 2 with topic 4 but is a different number, so the later change to 4
    // proves that the reset stored its own topic.
    prefs["SelectMainMenuNumber"] = 3;
    Open("MainMenuScene", prefs);
    app().Wait(2.0f);
    // Three contents of topic 4 plus two of topic 5.
    ASSERT_EQ(TextAt("ClearNumber_Text"), menutest::ClearedCounterText(5));
    AskReset(4);
    EXPECT_EQ(BoxTitle(), "リセット");
    EXPECT_EQ(BoxMessage(), "足し算1-1をリセットしてもよろしいですか。");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/YesButton"), "リセット");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/NoButton"), "しない");
    EXPECT_EQ(Menu()->m_nResetCategoryNumber, 4);

    // Tapped without Answer, whose 0.5 s wait would run past the 0.3 s mark checked below.
    ASSERT_TRUE(TapPath("MessageBox/Window/Buttons/Pair/YesButton"));
    const std::vector<std::string> keys = sansu::TopicProgressKeys(4);
    ASSERT_EQ(keys.size(), ProgressKeyCount(4));
    for (const std::string& key : keys) EXPECT_EQ(Pref(key), 0) << key; // written as 0, not removed
    for (const std::string& key : sansu::TopicProgressKeys(5)) EXPECT_EQ(Pref(key), 1) << key;
    app().Wait(0.25f);
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 3); // set when the fly-out starts, 0.3 s after the answer
    app().Wait(0.1f);
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 4);
    EXPECT_EQ(Loads("MainMenuScene"), 1);

    // Now 0.25 + 0.1 + 1.25 = 1.6 s after the answer, just past 0.3 + 1.2 = 1.5 s.
    app().Wait(1.25f); // fly-out 1.2 s, then the reload
    EXPECT_EQ(Loads("MainMenuScene"), 2);
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 4);
    app().Wait(2.0f);
    EXPECT_EQ(Menu()->m_nPageNumber, 2);
    EXPECT_EQ(TextAt("ClearNumber_Text"), menutest::ClearedCounterText(2)); // topic 5's two contents
    for (int entry = 0; entry < 3; ++entry) {
        EXPECT_FALSE(Shown("Menu4/#2/#" + std::to_string(entry) + "/#0"));
        EXPECT_EQ(Shown("Menu4/#2/#" + std::to_string(entry) + "/#1"), entry > 0);
    }
    EXPECT_TRUE(Shown("Menu_4_ResetIcon"));
}

TEST_F(ResetTest, ResettingTopicOneReachesTheTenthDigitWritingLevel) {
    Open("MainMenuScene", Progress({1}));
    app().Wait(1.0f);
    AskReset(1);
    EXPECT_EQ(BoxMessage(), "数のきまりをリセットしてもよろしいですか。");
    Answer(true);
    const std::vector<std::string> keys = sansu::TopicProgressKeys(1);
    EXPECT_EQ(keys.size(), ProgressKeyCount(1));
    for (const std::string& key : keys) EXPECT_EQ(Pref(key), 0) << key;
    // Named by hand, so the two-digit level is checked even if the key list and the catalogue were
    // to leave it out together.
    EXPECT_EQ(Pref("Menu1_2_10_Unlock"), 0);
    EXPECT_EQ(Pref("Menu1_2_10_Unlock_Count"), 0);
}

TEST_F(ResetTest, NoOrTheBackKeyChangesNothing) {
    Open("MainMenuScene", Progress({2}));
    app().Wait(1.0f);
    AskReset(2);
    EXPECT_EQ(BoxMessage(), "なんばんめ？をリセットしてもよろしいですか。");
    Answer(false);
    app().Wait(0.5f);
    AskReset(2);
    app().Back();
    // Longer than the 1.5 s a reset takes to reload, so one started by mistake would show up as a
    // second load.
    app().Wait(2.0f);
    EXPECT_FALSE(BoxOpen());
    for (const std::string& key : sansu::TopicProgressKeys(2)) EXPECT_EQ(Pref(key), 1) << key;
    EXPECT_EQ(Loads("MainMenuScene"), 1);
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
}

TEST_F(ResetTest, PressesAfterTheAnswerCannotStartASecondFlyOut) {
    Open("MainMenuScene", Progress({1}));
    app().Wait(1.0f);
    // Topic 2 is reset while topic 1 holds the progress, so a stray reset of topic 1 would show in
    // its keys.
    AskReset(2);
    Answer(true);
    ClearSounds();
    TapPath("Menu_1_StartButton");
    TapPath("Menu_1_ResetIcon");
    TapPath("Next_Button");
    app().Back();
    app().Wait(1.5f);
    EXPECT_EQ(CountSound("Raw/kira") + CountSound("Raw/click1"), 0); // the reloaded menu's music only
    EXPECT_FALSE(BoxOpen());
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 2);
    EXPECT_EQ(Loads("SubMenuScene"), 0);
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 2);
    EXPECT_EQ(Pref("Menu1_1_Unlock"), 1);
}

} // namespace
