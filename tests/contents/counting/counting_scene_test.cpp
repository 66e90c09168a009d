// The scene files of "Menu1_3ContentsScene" and "Menu2_2ContentsScene", and every level of
// both played to its end: the question read off the screen and answered right five times,
// the cleared dialog, the stored progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "contents/common/mode_button.h"
#include "contents/counting/counting_fixture.h"
#include "support/fixture_assets.h"
#include "support/game_app.h"
#include "support/scene_validation.h"

namespace countingtest {
namespace {

// Every object of the subtree carrying a mode button, by name.
std::vector<eng::GameObject*> ButtonsBelow(eng::GameObject& root) {
    // The walk uses an explicit stack and includes the root itself. Children come off the stack
    // last first, so the result isn't in scene order and callers must not rely on it. The pointers
    // belong to the scene and die with it.
    std::vector<eng::GameObject*> buttons;
    std::vector<eng::GameObject*> pending{&root};
    while (!pending.empty()) {
        eng::GameObject* object = pending.back();
        pending.pop_back();
        for (const auto& child : object->Children()) pending.push_back(child.get());
        if (object->GetComponent<sansu::CModeButtonBase>()) buttons.push_back(object);
    }
    return buttons;
}

// Type names are built from the prefix and the mode object's name. With prefix
// CMenu1_3ContentsScene and an object named EasyMode, the panel needs
// CMenu1_3ContentsSceneEasyMode and its buttons need the same name with Button appended.
void ExpectPanelsInLevelOrder(ContentsScene& scene, const std::string& prefix) {
    for (int level = 1; level <= 3; ++level) {
        const std::string modeName = contentstest::ModeObjectOfLevel(level);
        SCOPED_TRACE(modeName);
        eng::GameObject& panel = scene.Panel(level);
        EXPECT_EQ(panel.parent()->name(), "Canvas");
        EXPECT_EQ(panel.SiblingIndex(), level - 1) << "the mode panel of level L is child L - 1 of Canvas";
        // This has to be an ASSERT because the next line dereferences the component. It only
        // leaves this helper, so the calling test still runs its own checks afterwards.
        ASSERT_NE(panel.GetComponent<sansu::CAnswerMode>(), nullptr);
        EXPECT_EQ(panel.GetComponent<sansu::CAnswerMode>()->TypeName(), prefix + modeName);
        for (eng::GameObject* button : ButtonsBelow(panel))
            EXPECT_EQ(button->GetComponent<sansu::CModeButtonBase>()->TypeName(), prefix + modeName + "Button")
                << button->name();
    }
}

TEST(CountingSceneData, Menu1_3PanelsHoldTheQuestionsTheCounterAndItsFourButtons) {
    testsupport::ExpectSceneValid("Menu1_3ContentsScene");
    CounterScene scene;
    // The scene is loaded directly and no level is started, so the checks see the panels as the
    // scene file lays them out.
    ASSERT_TRUE(scene.app().LoadScene("Menu1_3ContentsScene"));
    ExpectPanelsInLevelOrder(scene, "CMenu1_3ContentsScene");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(contentstest::ModeObjectOfLevel(level));
        eng::GameObject& panel = scene.Panel(level);
        std::set<std::string> names;
        // A set drops duplicates, so the comparison below proves which button names occur on the
        // panel, not how many objects carry each one.
        for (eng::GameObject* button : ButtonsBelow(panel)) names.insert(button->name());
        EXPECT_EQ(names, (std::set<std::string>{"PlusButton", "MinusButton", "KakuninButton", "TugiheButton"}));
        eng::GameObject& controls = *panel.ResolvePath("#2/#0");
        for (const char* name : {"PlusButton", "MinusButton", "KakuninButton"})
            EXPECT_EQ(controls.FindInSubtree(name) != nullptr, true) << name << " hides with the answer controls";
        // Paths go by child index from zero, so this pins the button as a sibling of the answer
        // controls at #2/#0. Inside them it would disappear whenever they are hidden.
        EXPECT_EQ(panel.ResolvePath("#2/#3")->name(), "TugiheButton");
        EXPECT_EQ(panel.ResolvePath("#1/#1")->childCount(), sansu::kCounterSlotCount);
    }
    eng::GameObject& arrangements = *scene.Panel(1).ResolvePath("#1/#0");
    // The loop dereferences Child(m), so a wrong count must stop the test first. Arrangement m
    // holds m + 1 pictures: child 0 has one and child 4 has five. ScreenNumber counts the children
    // of the one visible arrangement, so this layout is what makes its reading right.
    ASSERT_EQ(arrangements.childCount(), sansu::kCounterArrangementCount);
    for (int m = 0; m < sansu::kCounterArrangementCount; ++m) EXPECT_EQ(arrangements.Child(m)->childCount(), m + 1);
    // Level 2 has flat picture slots instead of arrangements, and level 3 has a text as child 0.
    // ScreenNumber tells the levels apart by exactly these differences.
    EXPECT_EQ(scene.Panel(2).ResolvePath("#1/#0")->childCount(), sansu::kCounterPictureSlotCount);
    EXPECT_NE(scene.Panel(3).ResolvePath("#1/#0/#0")->GetComponent<eng::Text>(), nullptr);
}

TEST(CountingSceneData, Menu2_2PanelsHoldFiveItemsFromTheFirstSideACursorAndTheCheckButton) {
    testsupport::ExpectSceneValid("Menu2_2ContentsScene");
    NthScene scene;
    ASSERT_TRUE(scene.app().LoadScene("Menu2_2ContentsScene"));
    ExpectPanelsInLevelOrder(scene, "CMenu2_2ContentsScene");
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(contentstest::ModeObjectOfLevel(level));
        eng::GameObject& panel = scene.Panel(level);
        std::set<std::string> names;
        for (eng::GameObject* button : ButtonsBelow(panel)) names.insert(button->name());
        EXPECT_EQ(names, (std::set<std::string>{"0", "1", "2", "3", "4", "KakuninButton"}));
        eng::GameObject& items = *panel.ResolvePath("#1/#1");
        ASSERT_EQ(items.childCount(), sansu::kOrdinalItemCount);
        const bool column = level == 2;
        for (int item = 0; item < sansu::kOrdinalItemCount; ++item) {
            eng::GameObject& object = *items.Child(item);
            // Name and child index must agree, because the fixture finds an item by its index
            // while the button check above goes by name.
            EXPECT_EQ(object.name(), std::to_string(item));
            EXPECT_NE(object.Child(1)->GetComponent<eng::Text>(), nullptr) << "item " << item << " has its label";
            // Item 0 has no neighbour before it to compare with.
            if (item == 0) continue;
            // Local positions: the panels are scaled away until a level starts.
            const eng::Vec3 here = object.transform().localPosition();
            // Y grows upwards, so going down a column each item must have a smaller y than the one
            // before, while in a row x must grow.
            const eng::Vec3 before = items.Child(item - 1)->transform().localPosition();
            // Item 0 stands at the first side: left in a row, top in a column.
            if (column)
                EXPECT_LT(here.y, before.y) << "item " << item;
            else
                EXPECT_GT(here.x, before.x) << "item " << item;
        }
        EXPECT_NE(panel.ResolvePath("#1/#4")->GetComponent<eng::Image>(), nullptr) << "the cursor";
        EXPECT_EQ(panel.ResolvePath("#2/#0")->name(), "KakuninButton");
    }
}

TEST(CountingSceneData, ThePicturesTheCounterNamesExist) {
    // This looks for the files on disk and loads no scene, so a missing picture is reported by
    // name. The fixture's LitSlots depends on Object/star in the same way.
    const std::filesystem::path sprites = std::filesystem::path(SANSU_ASSETS_DIR) / "sprites";
    for (const char* name : {"apple", "ball", "book", "car", "horse", "nashu", "ninjin", "strawberry", "tomato",
                             "empty", "star"})
        EXPECT_TRUE(std::filesystem::exists(sprites / "Object" / (std::string(name) + ".png"))) << name;
}

// A scene whose mode panels lack every part the modes read: each lookup logs, and the
// modes go on without crashing.
TEST(CountingSceneData, ModesOnPanelsWithoutTheirPartsLogAndKeepGoing) {
    // Declared outside the loop so that the asset folder outlives both apps that read from it.
    testsupport::FixtureAssets assets;
    for (const std::string scene : {"Menu1_3ContentsScene", "Menu2_2ContentsScene"}) {
        SCOPED_TRACE(scene);
        std::string panels;
        for (const char* mode : {"EasyMode", "NomalMode", "DifficultMode"}) {
            if (!panels.empty()) panels += ",";
            // The panel gets nothing but a name and its mode component. The {scene} part goes into
            // the file literally and is filled in on loading, which the log line expected at the
            // end confirms.
            panels += std::string(R"({"template": "Prefabs/FrameModePanel", "name": ")") + mode +
                      R"(", "components": [{"type": "C{scene})" + mode + R"("}]})";
        }
        assets.WriteScene(scene, R"({"objects": [{"template": "Prefabs/FrameStandard"},
            {"template": "Prefabs/FrameModeCanvas", "children": [)" + panels + "]}]}");
        eng::HeadlessOptions options;
        options.assetsDir = assets.Dir();
        eng::HeadlessApp app(testsupport::GameOptions(std::move(options)));
        ASSERT_TRUE(app.LoadScene(scene));
        app.Frame();
        app.Wait(1.05f);
        // If this tap hit nothing, the calls below would exercise a mode that was never started,
        // so both the tap and IsRunning are asserted.
        ASSERT_TRUE(app.Tap("StartButton"));
        app.Wait(0.75f);
        auto* mode = app.runtime().Find("EasyMode")->GetComponent<sansu::CAnswerMode>();
        ASSERT_TRUE(mode->IsRunning());
        // The panel has no buttons to tap, so stand-alone objects with suitable names are passed
        // straight to the handlers, bypassing the hit test.
        eng::GameObject& plus = app.runtime().CreateObject("PlusButton");
        eng::GameObject& item = app.runtime().CreateObject("3");
        // Repeating the round with a wait lets the later calls meet the state and animations left
        // by an earlier check.
        for (int i = 0; i < 3; ++i) {
            mode->HandleNamedButton(plus);
            mode->EnterKey(item);
            mode->CheckStep();
            app.Wait(1.4f);
        }
        mode->SetQuestion();
        mode->DestoryObject();
        // Surviving isn't enough: the missing child must also have been reported, with the mode's
        // type name and the object's name.
        EXPECT_TRUE(app.LogContains("C" + scene + "EasyMode: 'EasyMode' has no child"));
    }
}

// --- played to the end ------------------------------------------------------------------------

struct PlayCase {
    int level;
    // The message expected at the fifth star; it differs on level 3, after which no further level
    // opens.
    std::string dialogText;
};

std::string PlayCaseName(const ::testing::TestParamInfo<PlayCase>& info) {
    return contentstest::ModeObjectOfLevel(info.param.level);
}

// A template because AnswerRight is defined separately in CounterScene and NthScene and not in a
// base they share.
template <class Scene>
void PlayToTheEnd(Scene& scene, int topic, int content, const PlayCase& c) {
    // Level 1 must run on untouched progress: further down, the cleared key of level 2 is expected
    // to read -1, the value of a key never stored, and OpenAllLevels would have set it to 1.
    if (c.level > 1) OpenAllLevels(scene, topic, content);
    scene.Enter();
    scene.StartLevel(c.level);
    const std::string starKey = sansu::StarCountKey(topic, content, c.level);
    for (int star = 1; star <= 5; ++star) {
        ASSERT_FALSE(scene.DialogOpen()) << "before star " << star;
        scene.AnswerRight();
        // AnswerRight has already waited 1.4 s, so the star has landed before the next round.
        // Stopping at the first wrong count keeps later rounds from failing for the same reason.
        ASSERT_EQ(scene.Pref(starKey), star);
    }
    EXPECT_TRUE(scene.DialogOpen());
    EXPECT_EQ(scene.DialogMessage(), c.dialogText);
    EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(topic, content, c.level)), 1);
    if (c.level == 1) {
        EXPECT_EQ(scene.Pref(sansu::ContentClearedKey(topic, content)), 1) << "level 1 clears the content";
        EXPECT_EQ(scene.Pref(sansu::LevelClearedKey(topic, content, 2)), -1);
    }
    // The next question is already shown under the dialog.
    EXPECT_FALSE(scene.Mode().m_bShowHint);

    // Closed, the level goes on; a sixth star only counts.
    ASSERT_TRUE(scene.app().Tap("CloseButton"));
    // The dialog needs time to close before the panel can be pressed again.
    scene.app().Wait(0.6f);
    ASSERT_FALSE(scene.DialogOpen());
    scene.AnswerRight();
    EXPECT_EQ(scene.Pref(starKey), 6);
    EXPECT_FALSE(scene.DialogOpen());
}

class Menu1_3Play : public ::testing::TestWithParam<PlayCase> {};

TEST_P(Menu1_3Play, FiveRightCountsClearTheLevel) {
    // Each level gets its own fixed seed, 61 to 63, so a failing run can be repeated with the same
    // questions.
    CounterScene scene(60 + GetParam().level);
    PlayToTheEnd(scene, 1, 3, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menu1_3, Menu1_3Play,
                         ::testing::Values(PlayCase{1, kNextText}, PlayCase{2, kNextText}, PlayCase{3, kLastText}),
                         PlayCaseName);

class Menu2_2Play : public ::testing::TestWithParam<PlayCase> {};

TEST_P(Menu2_2Play, FiveRightItemsClearTheLevel) {
    // Seeds 71 to 73, apart from those of the counter scene.
    NthScene scene(70 + GetParam().level);
    PlayToTheEnd(scene, 2, 2, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Menu2_2, Menu2_2Play,
                         ::testing::Values(PlayCase{1, kNextText}, PlayCase{2, kNextText}, PlayCase{3, kLastText}),
                         PlayCaseName);

} // namespace
} // namespace countingtest
