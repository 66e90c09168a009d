// The scene files of 4_2, 4_3, 6_2 and 6_3: each level's panel carries its mode, and every
// tappable object of it the level's button class under a name the mode acts on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/common/number_text.h"
#include "contents/contents_fixture.h"
#include "support/scene_validation.h"

namespace {

struct SceneCase {
    int topic;
    int content;
    // The number of panels expected directly below the canvas, one for each level.
    int levels;
};

std::string SceneOf(const SceneCase& c) {
    return "Menu" + std::to_string(c.topic) + "_" + std::to_string(c.content) + "ContentsScene";
}

class WordProblemSceneData : public ::testing::TestWithParam<SceneCase> {};

// Loads each scene without starting a level and walks the tree of every panel. A button must
// either carry one of the action names its level knows or be a digit key of the keypad.
TEST_P(WordProblemSceneData, PanelsCarryTheirModesAndEveryButtonActsByItsName) {
    const SceneCase c = GetParam();
    const std::string sceneName = SceneOf(c);
    testsupport::ExpectSceneValid(sceneName);

    contentstest::ContentsScene scene(sceneName);
    ASSERT_TRUE(scene.app().LoadScene(sceneName));
    // The class names are put together from the scene name: this prefix and the mode name make the
    // mode's class, and "Button" after them makes its button class.
    const std::string prefix = "C" + sceneName;
    EXPECT_EQ(scene.Object("Canvas").childCount(), c.levels);
    for (int level = 1; level <= c.levels; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        eng::GameObject& panel = scene.Panel(level);
        EXPECT_EQ(panel.parent()->name(), "Canvas");
        // Levels count from 1 and siblings from 0, so the panels must lie below the canvas in
        // level order.
        EXPECT_EQ(panel.SiblingIndex(), level - 1);
        auto* mode = panel.GetComponent<sansu::CAnswerMode>();
        // ASSERT and not EXPECT, because the lines below call through this pointer.
        ASSERT_NE(mode, nullptr);
        EXPECT_EQ(mode->TypeName(), prefix + modeName);
        EXPECT_EQ(panel.Child(4)->name(), mode->NextButtonName());

        // Level 3 of 6_3 is answered with a left and a right button, so it has no three boxes to
        // select.
        const bool moreOrFewer = c.topic == 6 && c.content == 3 && level == 3;
        std::set<std::string> named{"KakuninnButton", mode->NextButtonName()};
        if (moreOrFewer) {
            named.insert({"LeftButton", "RightButton"});
        } else {
            named.insert({"LeftText", "RightText", "AnswerText"});
            // Only level 3 of 4_2 has these three further buttons.
            if (c.topic == 4 && c.content == 2 && level == 3) named.insert({"TaniButton1", "TaniButton2", "TaniButton3"});
        }
        std::set<std::string> seen, keys;
        // A stack of objects still to visit. The order of the walk does not matter, since the
        // results are gathered in sets.
        std::vector<eng::GameObject*> pending{&panel};
        while (!pending.empty()) {
            eng::GameObject* object = pending.back();
            pending.pop_back();
            for (const auto& child : object->Children()) pending.push_back(child.get());
            auto* button = object->GetComponent<sansu::CModeButtonBase>();
            // The children are already on the stack at this point, so skipping an object without a
            // button does not skip what lies below it.
            if (!button) continue;
            EXPECT_EQ(button->TypeName(), prefix + modeName + "Button") << object->name();
            if (named.count(object->name())) {
                seen.insert(object->name());
                continue;
            }
            const auto number = sansu::ParseDecimal(object->name());
            // The number is tested for being there before it is read, so a name that is no number
            // fails here without being dereferenced.
            EXPECT_TRUE(number && *number >= 0 && *number <= 9) << "'" << object->name() << "' is no key of 0 to 9";
            EXPECT_EQ(object->parent(), panel.Child(2)) << "keys sit in the keypad";
            keys.insert(object->name());
        }
        // Catches an action without a button. A button with an unknown name never gets into this
        // set and fails the digit check above.
        EXPECT_EQ(seen, named) << "every action has its button";
        // Key 0 is allowed by the range check above but not demanded, so the loop starts at 1.
        for (int k = 1; k <= 9; ++k) EXPECT_TRUE(keys.count(std::to_string(k))) << "key " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Contents, WordProblemSceneData,
                         ::testing::Values(SceneCase{4, 2, 3}, SceneCase{4, 3, 2}, SceneCase{6, 2, 3}, SceneCase{6, 3, 3}),
                         [](const auto& info) {
                             return "Menu" + std::to_string(info.param.topic) + "_" + std::to_string(info.param.content);
                         });

} // namespace
