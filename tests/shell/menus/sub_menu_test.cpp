// The sub menu driven through the headless app: the topic's items and texts, the first item
// opening by itself, the locks of the play buttons, the covers into the content scenes, and
// the way back to the main menu.
#include <string>
#include <utility>

#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "shell/sub_menu_scene_event_script.h"
#include "shell/sub_menu_topics.h"
#include "support/absent_contents.h"

namespace {

using menutest::MenuTest;
using menutest::Prefs;

// Long enough for the whole entry, so a test that waits this long finds item 1 open and input
// free.
constexpr float kEntrySeconds = 2.4f; // item 1 is open 2.3 s after the start

class SubMenuTest : public MenuTest {
protected:
    sansu::CSubMenuSceneEventScript* Menu() {
        return Obj("SubMenuSceneEventScript")->GetComponent<sansu::CSubMenuSceneEventScript>();
    }
    // Stores the topic as the selected one, over any such entry in prefs, then opens the scene and
    // waits out the entry. On return item 1 is open and presses are accepted.
    void OpenTopic(int topic, Prefs prefs = {}) {
        prefs["SelectMainMenuNumber"] = topic;
        Open("SubMenuScene", prefs);
        app().Wait(kEntrySeconds);
    }
    // Paths into the container shown.
    std::string ItemPath(int item) {
        // Takes the container from the script's own item count, so it needs a started scene. With
        // four items, item 3 is SubMenu4/#2.
        return "SubMenu" + std::to_string(Menu()->m_nSubMenuCount) + "/#" + std::to_string(item - 1);
    }
    // An item has two children: #0 is the panel with the label and the play button, #1 the opener,
    // which can be pressed while the panel is closed.
    std::string Opener(int item) { return ItemPath(item) + "/#1"; }
    std::string PlayButton(int item) { return ItemPath(item) + "/#0/#1"; }
    std::string Label(int item) { return ItemPath(item) + "/#0/#0"; }
    std::string IconSprite(int item) {
        auto* image = Obj(Opener(item) + "/#1")->GetComponent<eng::Image>();
        return image->sprite() ? image->sprite()->resourcePath : "";
    }
    // A closed panel is scaled to 0 in x, so an open one needs the full scale as well as a visible
    // play button.
    bool ItemOpen(int item) { return Scale(ItemPath(item) + "/#0") == eng::Vec3(1, 1, 1) && Shown(PlayButton(item)); }
};

TEST_F(SubMenuTest, EachTopicShowsItsContainerTitleAndItemTexts) {
    for (const sansu::SubMenuTopic& row : sansu::SubMenuTopics()) {
        SCOPED_TRACE("topic " + std::to_string(row.topic));
        OpenTopic(row.topic);
        const int count = static_cast<int>(row.items.size());
        EXPECT_EQ(Menu()->m_nSubMenuCount, count);
        for (int c = 2; c <= 4; ++c) EXPECT_EQ(Shown("SubMenu" + std::to_string(c)), c == count);
        EXPECT_EQ(TextAt("TitleText"), row.title);
        for (int i = 1; i <= count; ++i) EXPECT_EQ(TextAt(Label(i)), row.items[static_cast<size_t>(i - 1)]);
        EXPECT_EQ(Obj("SubMenu" + std::to_string(count))->childCount(), count);
    }
}

// Every content of a topic with several is reachable: one item per content of the level
// catalogue. Single-content topics open their scene from the main menu and have no list.
TEST(SubMenuTopics, ListOneItemPerContentOfTheLevelCatalogue) {
    // Needs no app, as it compares two tables: topics of one content must have no row, the others
    // as many labels as contents. Going through the catalogue finds a missing row that a walk over
    // the rows would miss.
    for (int topic : sansu::LevelCatalogue::Topics()) {
        const int contents = sansu::LevelCatalogue::ContentCount(topic);
        const sansu::SubMenuTopic* row = sansu::FindSubMenuTopic(topic);
        if (contents == 1) {
            EXPECT_EQ(row, nullptr) << "topic " << topic << " has one content and no sub menu";
            continue;
        }
        ASSERT_NE(row, nullptr) << "topic " << topic << " has " << contents << " contents in the level catalogue"
                                << " (shell/level_catalogue.cpp) but no row in shell/sub_menu_topics.cpp";
        EXPECT_EQ(static_cast<int>(row->items.size()), contents)
            << "topic " << topic << ": shell/sub_menu_topics.cpp labels " << row->items.size()
            << " contents, the level catalogue (shell/level_catalogue.cpp) has " << contents;
    }
}

TEST_F(SubMenuTest, TopicTwoHasTwoItemsTopicOneFourTopicFourThree) {
    OpenTopic(2);
    EXPECT_TRUE(Shown("SubMenu2"));
    EXPECT_EQ(TextAt(Label(1)), "せつめい");
    EXPECT_EQ(TextAt(Label(2)), "れんしゅう");
    OpenTopic(1);
    EXPECT_TRUE(Shown("SubMenu4"));
    OpenTopic(4);
    EXPECT_TRUE(Shown("SubMenu3"));
    EXPECT_EQ(TextAt("TitleText"), "たしざん１－１");
}

TEST_F(SubMenuTest, EntrySlidesInAndOpensTheFirstItemByItself) {
    Prefs prefs{{"SelectMainMenuNumber", 4}};
    // Opens the scene without OpenTopic, which would wait past the positions to be checked.
    Open("SubMenuScene", prefs);
    EXPECT_TRUE(Menu()->m_bAnimation);
    // Even items come from the left, odd ones from the right, a screen width away.
    EXPECT_NEAR(Pos(ItemPath(1)).x, -750, 0.01);
    // Even and odd refer to the child position, not the item number: item 1 is #0 and starts at
    // -750, item 2 is #1 and starts at 750.
    EXPECT_NEAR(Pos(ItemPath(2)).x, 750, 0.01);
    app().Wait(1.2f);
    EXPECT_NEAR(Pos(ItemPath(1)).x, 0, 0.01);
    EXPECT_NEAR(Pos("ModoruButton").y, 445, 0.01);
    EXPECT_NEAR(Pos("BottomBar").y, -670, 0.01);
    EXPECT_NEAR(Pos("TopBar").y, 667 - 71, 0.01);
    // The slide is over at 1.2 s but item 1 is still closed, and m_bAnimation stays set across
    // both phases, so no press gets in between.
    EXPECT_FALSE(ItemOpen(1));
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(1.2f);
    EXPECT_TRUE(ItemOpen(1));
    EXPECT_EQ(Menu()->m_nSelectSubMenuNumber, 1);
    EXPECT_NEAR(Pos(Opener(1)).x, -245, 0.01);
    EXPECT_NEAR(Obj(Opener(1) + "/#0")->transform().localRotationZ(), 90, 0.01);
    EXPECT_FALSE(Menu()->m_bAnimation);
    EXPECT_EQ(CountSound("Raw/boing"), 1);
    EXPECT_EQ(TextAt("Month_Text"), "1月");
    EXPECT_EQ(TextAt("ClearNumber_Text"), "0/6");
}

TEST_F(SubMenuTest, CounterShowsTheTopicsClearedLevels) {
    OpenTopic(1);
    EXPECT_EQ(TextAt("ClearNumber_Text"), "0/17");
    // Levels are counted by keys with three numbers, for the selected topic only: two of these
    // belong to topic 10, the one of topic 11 is left out, which gives 2 of 12.
    OpenTopic(10, {{"Menu10_1_1_Unlock", 1}, {"Menu10_3_4_Unlock", 1}, {"Menu11_1_1_Unlock", 1}});
    EXPECT_EQ(TextAt("ClearNumber_Text"), "2/12");
}

// A locked item can still be opened; the lock takes effect at its play button, which warns and
// shakes the opener instead of starting a cover.
TEST_F(SubMenuTest, LockedContentWarnsAndShakesItsOpener) {
    OpenTopic(4);
    ASSERT_EQ(IconSprite(2), "UI/lock");
    ClearSounds();
    ASSERT_TRUE(Press(Opener(2)));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Raw/click2"});
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(1.4f);
    ASSERT_TRUE(ItemOpen(2));
    EXPECT_FALSE(ItemOpen(1));
    ClearSounds();
    ASSERT_TRUE(Press(PlayButton(2)));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Raw/changescreen", "Raw/warning"}));
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(0.3f);
    // The waits sit around the 0.5 s shake: presses are still blocked at 0.3 s and free again at
    // 0.5 s.
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(0.2f);
    EXPECT_FALSE(Menu()->m_bAnimation); // the 0.5 s shake is over
    EXPECT_EQ(Scale(Opener(2)), eng::Vec3(1, 1, 1));
    EXPECT_EQ(rt().Find("FadeScreenManager"), nullptr);
    EXPECT_EQ(IconSprite(2), "UI/lock");
    EXPECT_EQ(Scene(), "SubMenuScene");
}

// Content k + 1 opens once level 1 of content k is cleared.
class SubMenuLockTest : public SubMenuTest,
                        public ::testing::WithParamInterface<std::pair<const char*, std::vector<bool>>> {};

TEST_P(SubMenuLockTest, ItemIconsFollowTheContentBefore) {
    const auto& [clearedKey, playable] = GetParam();
    Prefs prefs;
    if (*clearedKey) prefs[clearedKey] = 1;
    OpenTopic(1, prefs);
    // Item 1 has no content before it and is left out, so the expected values start at item 2:
    // index 0 is item 2, index 2 is item 4.
    for (int item = 2; item <= 4; ++item)
        EXPECT_EQ(IconSprite(item), playable[static_cast<size_t>(item - 2)] ? "Object/Menu_" + std::to_string(item)
                                                                             : "UI/lock")
            << "item " << item;
}

// Each lock looks at the directly preceding content alone. Clearing 1_2 opens item 3 while item 2
// stays locked, as 1_1 is not cleared; a key of topic 2 opens nothing in topic 1.
INSTANTIATE_TEST_SUITE_P(SubMenuLock, SubMenuLockTest,
                         ::testing::Values(std::pair{"", std::vector<bool>{false, false, false}},
                                           std::pair{"Menu1_1_Unlock", std::vector<bool>{true, false, false}},
                                           std::pair{"Menu1_2_Unlock", std::vector<bool>{false, true, false}},
                                           std::pair{"Menu1_3_Unlock", std::vector<bool>{false, false, true}},
                                           std::pair{"Menu2_1_Unlock", std::vector<bool>{false, false, false}}));

TEST_F(SubMenuTest, UnlockedContentCoversTheScreenAndOpensItsScene) {
    OpenTopic(4, {{"Menu4_1_Unlock", 1}});
    EXPECT_EQ(IconSprite(2), "Object/Menu_2");
    ASSERT_TRUE(Press(Opener(2)));
    app().Wait(1.4f);
    ASSERT_TRUE(Press(PlayButton(2)));
    eng::GameObject* cover = rt().Find("FadeScreenManager");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(TextAt("FadeScreenManager"), "あわせて いくつ");
    EXPECT_EQ(cover->GetComponentInChildren<eng::Text>()->fontSize(), 66);
    EXPECT_EQ(Menu()->m_nPlayButtonNumber, 2);
    app().Wait(0.9f);
    // The log is the evidence here: the failed load names the scene, so the message proves both
    // the target and the time, after 0.9 s and by 1.2 s.
    EXPECT_FALSE(app().LogContains("Menu4_2ContentsScene"));
    app().Wait(0.3f); // 1.2 s after the cover started
    EXPECT_TRUE(app().LogContains("cannot load scene 'Menu4_2ContentsScene'"));
}

TEST_F(SubMenuTest, ClockSettingCoverUsesTheSmallerTitle) {
    OpenTopic(9, {{"Menu9_2_Unlock", 1}});
    ASSERT_TRUE(Press(Opener(3)));
    app().Wait(1.4f);
    ASSERT_TRUE(Press(PlayButton(3)));
    ASSERT_NE(rt().Find("FadeScreenManager"), nullptr);
    EXPECT_EQ(TextAt("FadeScreenManager"), "じこく の あらわしかた");
    EXPECT_EQ(rt().Find("FadeScreenManager")->GetComponentInChildren<eng::Text>()->fontSize(), 60);
}

TEST_F(SubMenuTest, TwoLineItemTextGivesATwoLineCoverTitle) {
    OpenTopic(10);
    EXPECT_EQ(TextAt(Label(1)), "3つ の かず の\r\nたしざん");
    // Item 1 is open after the entry, so its play button is pressed without the opener. The line
    // break of the label must reach the cover unchanged.
    ASSERT_TRUE(Press(PlayButton(1)));
    EXPECT_EQ(TextAt("FadeScreenManager"), "3つ の かず の\r\nたしざん");
}

TEST_F(SubMenuTest, OpeningAnotherItemClosesTheOpenOneAndBlocksPressesMeanwhile) {
    OpenTopic(6);
    ClearSounds();
    ASSERT_TRUE(Press(Opener(1))); // already open: the click only
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Raw/click2"});
    EXPECT_FALSE(Menu()->m_bAnimation);

    ASSERT_TRUE(Press(Opener(3)));
    EXPECT_EQ(Menu()->m_nSelectSubMenuNumber, 3);
    ClearSounds();
    // These presses fall into the animation and must leave no trace: no sound, no change of the
    // selected item, no leave.
    TapPath(Opener(2));
    TapPath("ModoruButton");
    app().Back();
    EXPECT_TRUE(Sounds().empty());
    app().Wait(1.1f);
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(0.2f); // 1.4 s after the opener's action
    EXPECT_FALSE(Menu()->m_bAnimation);
    EXPECT_TRUE(ItemOpen(3));
    EXPECT_FALSE(ItemOpen(1));
    EXPECT_EQ(Scale(ItemPath(1) + "/#0"), eng::Vec3(0, 1, 1));
    EXPECT_NEAR(Pos(Opener(1)).x, 0, 0.01);
    EXPECT_EQ(Scene(), "SubMenuScene");
}

TEST_F(SubMenuTest, BackButtonFliesTheMenuOutAndReturnsToTheMainMenu) {
    OpenTopic(2);
    ASSERT_TRUE(Press("ModoruButton"));
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(1.65f);
    EXPECT_EQ(Scene(), "SubMenuScene");
    app().Wait(0.25f); // 1.95 s after the leave began, plus one frame for the scene-return component
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

// Tries the key in each busy phase: the entry, an opening, the shake of a locked item and the
// leave itself. m_bAnimation covers them all; only the press made while it is clear starts the
// leave.
TEST_F(SubMenuTest, BackKeyLeavesOnceAndIsIgnoredWhileBusy) {
    Prefs prefs{{"SelectMainMenuNumber", 8}};
    Open("SubMenuScene", prefs);
    app().Wait(0.5f);
    app().Back(); // entry
    app().Wait(2.0f);
    EXPECT_FALSE(Menu()->m_bAnimation);
    EXPECT_EQ(Scene(), "SubMenuScene");

    ASSERT_TRUE(Press(Opener(2)));
    app().Back(); // opening
    app().Wait(1.4f);
    ASSERT_TRUE(Press(PlayButton(2)));
    app().Back(); // shake
    app().Wait(0.5f);
    ASSERT_FALSE(Menu()->m_bAnimation);
    EXPECT_EQ(Scene(), "SubMenuScene");

    rt().SetGuiPassesPerFrame(3);
    app().Back();
    EXPECT_TRUE(Menu()->m_bAnimation);
    app().Wait(0.3f);
    app().Back(); // leaving
    app().Wait(2.0f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    EXPECT_EQ(Loads("MainMenuScene"), 1);
}

// Topics without a list (the single-content ones, or a strange stored number) show topic 1.
class SubMenuFallbackTest : public SubMenuTest, public ::testing::WithParamInterface<int> {};

TEST_P(SubMenuFallbackTest, TopicWithoutAListShowsTopicOne) {
    OpenTopic(GetParam());
    // The script replaces the stored number by 1 in its own field, so the title, the items and the
    // cover all follow topic 1.
    EXPECT_EQ(Menu()->m_nSelectMainMenuNumber, 1);
    EXPECT_EQ(TextAt("TitleText"), "かずのきまり");
    EXPECT_TRUE(Shown("SubMenu4"));
    EXPECT_TRUE(ItemOpen(1));
    EXPECT_FALSE(Menu()->m_bAnimation);
    ASSERT_TRUE(Press(PlayButton(1)));
    EXPECT_EQ(TextAt("FadeScreenManager"), "せつめい");
}

// 3 and 14 are topics of the catalogue with one content; 0 and -1 lie outside its range of 1 to
// 16.
INSTANTIATE_TEST_SUITE_P(SubMenuFallback, SubMenuFallbackTest,
                         ::testing::Values(3, 14, 0, testsupport::AbsentTopic(), -1));

TEST_F(SubMenuTest, AContentSceneThatCannotOpenBringsTheSubMenuBack) {
    OpenTopic(2);
    ASSERT_TRUE(Press(PlayButton(1)));
    app().Wait(1.3f);
    EXPECT_TRUE(app().LogContains("cannot load scene 'Menu2_1ContentsScene'"));
    app().Wait(0.2f);
    // The first load is the one by Open, the second the return after the failure, which also
    // removes the cover.
    EXPECT_EQ(Loads("SubMenuScene"), 2);
    EXPECT_EQ(rt().Find("FadeScreenManager"), nullptr);
    // The reloaded scene plays its entry again, so the full wait is needed before item 1 is open
    // and the back button responds.
    app().Wait(kEntrySeconds);
    EXPECT_TRUE(ItemOpen(1));
    EXPECT_FALSE(Menu()->m_bAnimation);
    ASSERT_TRUE(Press("ModoruButton"));
    app().Wait(2.0f);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

} // namespace
