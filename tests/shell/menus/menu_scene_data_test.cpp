// The menu scene files hold what their components look up: every tile with its name and
// one content entry per content of the topic, on its page; the sub menu's containers with
// their items in content order.
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "menu_fixture.h"
#include "shell/level_catalogue.h"
#include "shell/main_menu_topics.h"
#include "support/scene_validation.h"

namespace {

using menutest::MenuTest;

class MainMenuSceneDataTest : public MenuTest {};

TEST_F(MainMenuSceneDataTest, TilesNameTheirTopicsAndListEachContentOnTheirPage) {
    testsupport::ExpectSceneValid("MainMenuScene");
    Open("MainMenuScene");
    const std::vector<int> topics = sansu::LevelCatalogue::Topics();
    for (int topic : topics) {
        SCOPED_TRACE("topic " + std::to_string(topic));
        const std::string tile = "Menu" + std::to_string(topic);
        // ASSERT ends the test here, because the lines below dereference the tile.
        ASSERT_NE(Obj(tile), nullptr);
        // Two topics share a page, and integer division pairs them: topics 1 and 2 give 1, 3 and 4
        // give 2.
        EXPECT_EQ(Obj(tile)->parent()->name(), "Page" + std::to_string((topic + 1) / 2));
        EXPECT_EQ(TextAt(tile + "/#0"), sansu::MainMenuTopicName(topic));
        EXPECT_EQ(Obj(tile + "/#1")->name(), "Menu_" + std::to_string(topic) + "_StartButton");
        // The third child holds one entry per content, so a content added to the catalogue fails
        // here until the scene file gets its entry.
        EXPECT_EQ(Obj(tile + "/#2")->childCount(), sansu::LevelCatalogue::ContentCount(topic));
        EXPECT_NE(Obj("Menu_" + std::to_string(topic) + "_ResetIcon"), nullptr);
    }
    // The last topic sets the number of pages, so the list must be in ascending order: with 16 as
    // the last, (16 + 1) / 2 gives 8.
    for (int page = 1; page <= (topics.back() + 1) / 2; ++page)
        EXPECT_EQ(TextAt(std::to_string(page)), std::to_string(page));
}

class SubMenuSceneDataTest : public MenuTest {};

TEST_F(SubMenuSceneDataTest, ContainersHoldTheirItemsInContentOrder) {
    testsupport::ExpectSceneValid("SubMenuScene");
    testsupport::ExpectSceneValid("StartScene");
    Open("SubMenuScene");
    // Containers start at 2 because a topic with a single content has no sub menu.
    for (int count = 2; count <= 4; ++count) {
        const std::string container = "SubMenu" + std::to_string(count);
        ASSERT_NE(Obj(container), nullptr);
        ASSERT_EQ(Obj(container)->childCount(), count);
        for (int item = 1; item <= count; ++item) {
            // Item numbers start at 1 and child positions at 0, so item 3 of SubMenu4 is
            // SubMenu4/#2 and must hold Menu3_Button.
            const std::string path = container + "/#" + std::to_string(item - 1);
            EXPECT_EQ(Obj(path + "/#1")->name(), "Menu" + std::to_string(item) + "_Button");
            EXPECT_EQ(Obj(path + "/#0/#1")->name(), std::to_string(item) + "PlayButton");
            EXPECT_NE(Obj(path + "/#0/#0")->GetComponent<eng::Text>(), nullptr);
            EXPECT_NE(Obj(path + "/#1/#1")->GetComponent<eng::Image>(), nullptr);
        }
    }
}

} // namespace
