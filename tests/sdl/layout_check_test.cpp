// The layout check: every scene driven through the states its scripted run reaches
// (tools/scripts: level menus, each level's first questions, hints, dialogs), and the
// shell's states that no run shows (every sub menu, every message-box question, the
// congratulation texts) and every story a word-problem level can show, each frame
// looked at as a child sees it (frame_review.h).
// A failure lists the scene, the state and the object path of every problem.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "contents/addsub10/menu6_3_difficult_mode.h"
#include "contents/addsub10/word_story_mode.h"
#include "contents/calc/equation_stories.h"
#include "contents/calc/three_number_story_mode.h"
#include "contents/common/word_problem_text.h"
#include "engine/headless/object_choice.h"
#include "engine/headless/object_paths.h"
#include "engine/prefs/pref_store.h"
#include "engine/sdl/script.h"
#include "engine/sdl/script_runner.h"
#include "engine/ui/text.h"
#include "shell/common_dialgo_box.h"
#include "shell/congratulation_dialog_manager.h"
#include "shell/level_catalogue.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/progress_keys.h"
#include "shell/sub_menu_topics.h"
#include "frame/exercise_scene_catalogue.h"
#include "sdl/layout_check/layout_run.h"

namespace {

namespace fs = std::filesystem;
using layoutcheck::LayoutRun;

// Each line starts with its own line break, so the list begins below the message it is appended
// to, and an empty list adds nothing.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// An empty report proves something only if frames were looked at, so a run with no states fails
// too.
void ExpectNothingFound(const LayoutRun& run) {
    EXPECT_GT(run.States(), 0);
    EXPECT_TRUE(run.Report().empty()) << run.Report().size() << " problems:" << Joined(run.Report());
}

// The scripted runs, started as their tests start them: "contents-N_k.txt" in
// MenuN_kContentsScene with the seed made of N's and k's digits, the menus from the start.
struct ScriptCase {
    // The full path: it is what the script is read from, what the cases are sorted by and what the
    // test's name is made of.
    std::string file;
    std::string scene;
    uint64_t seed = 1;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

// Runs while the tests are being registered, before any of them starts. A missing script folder
// therefore throws there and does not show up as one failed case.
std::vector<ScriptCase> ScriptCases() {
    std::vector<ScriptCase> cases;
    for (const auto& entry : fs::directory_iterator(fs::path(SANSU_SOURCE_DIR) / "tools" / "scripts")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".txt") continue;
        ScriptCase c{entry.path().string(), "StartScene", 1};
        if (name.rfind("contents-", 0) == 0) {
            // The prefix "contents-" is nine characters long. "contents-10_2" leaves "10_2", which
            // gives Menu10_2ContentsScene and, with the underscore taken out, the seed 102. The
            // rest of the name must be digits around an underscore, since stoull throws on text
            // that does not begin with a number.
            const std::string numbers = name.substr(9); // "N_k"
            const size_t underscore = numbers.find('_');
            c.scene = "Menu" + numbers + "ContentsScene";
            c.seed = std::stoull(numbers.substr(0, underscore) + numbers.substr(underscore + 1));
        }
        cases.push_back(c);
    }
    // The directory iterator promises no order; sorting keeps the list of tests the same from run
    // to run.
    std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) { return a.file < b.file; });
    return cases;
}

class ScriptedStatesTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedStatesTest, EveryShotIsLaidOutForAChild) {
    const ScriptCase& c = GetParam();
    // The seed has to be the one the script was written for, or the level draws other questions
    // than the script answers.
    auto run = LayoutRun::Start(c.seed);
    ASSERT_TRUE(run);
    const eng::sdl::Script script = eng::sdl::ReadScript(c.file);
    // Reading errors stop the test here, before a half-read script can drive the scene into the
    // wrong states.
    ASSERT_TRUE(script.ok()) << Joined(script.errors);
    ASSERT_TRUE(run->app().LoadScene(c.scene));
    run->app().Frame();
    std::ostringstream out, err;
    // Stands in for the writer of picture files: where the script asks for a shot, the current
    // frame is looked at under the shot's file name. Returning true tells the runner that the shot
    // succeeded, so the script goes on.
    eng::sdl::ShotWriter look = [&](const fs::path& file, std::string&) {
        run->Look(file.stem().string());
        return true;
    };
    // The look uses only the stem of the path, so the folder given here has no bearing on the
    // findings.
    eng::sdl::ScriptRunner runner(run->app(), fs::temp_directory_path(), look, out, err);
    // An expectation and not an assertion: when a script stops halfway, the states seen up to then
    // are still reported.
    EXPECT_TRUE(runner.Run(script.commands)) << err.str();
    ExpectNothingFound(*run);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedStatesTest, ::testing::ValuesIn(ScriptCases()), [](const auto& info) {
    std::string name = fs::path(info.param.file).stem().string();
    std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});

// Finds the target first and taps it second. The result is false both when nothing matches and
// when the tap itself fails; the order of the && keeps a null object from being dereferenced.
bool TapShown(LayoutRun& run, const std::string& nameOrPath) {
    const eng::ObjectChoice choice = eng::ChooseTapTarget(run.app(), nameOrPath);
    return choice.object && run.app().TapObject(*choice.object);
}

// Every topic's sub menu with each item opened, first locked past item 1, then open.
TEST(ShellStatesTest, EverySubMenuItemIsLaidOutForAChild) {
    auto run = LayoutRun::Start(1);
    ASSERT_TRUE(run);
    eng::PrefStore& prefs = run->app().prefs();
    // Both passes share one app and its prefs, so the second overwrites the zeros of the first
    // with ones.
    for (const bool cleared : {false, true}) {
        for (const sansu::SubMenuTopic& topic : sansu::SubMenuTopics()) {
            // Items count from 1 in the keys. All of a topic's flags and the chosen topic are
            // written before the scene is loaded, so that it starts from them.
            for (size_t k = 1; k <= topic.items.size(); ++k)
                prefs.SetInt(sansu::ContentClearedKey(topic.topic, static_cast<int>(k)), cleared ? 1 : 0);
            prefs.SetInt("SelectMainMenuNumber", topic.topic);
            ASSERT_TRUE(run->app().LoadScene("SubMenuScene"));
            run->app().Wait(2.6f);
            const std::string state = "topic " + std::to_string(topic.topic) + (cleared ? " cleared" : " fresh");
            // Item 1 is already open after loading and is looked at without a tap, which is why
            // the loop below begins at 2.
            run->Look(state + ", item 1 open");
            for (size_t item = 2; item <= topic.items.size(); ++item) {
                // A failed tap is noted with its topic, and the remaining items are still looked
                // at.
                EXPECT_TRUE(TapShown(*run, "Menu" + std::to_string(item) + "_Button")) << state;
                run->app().Wait(1.6f);
                run->Look(state + ", item " + std::to_string(item) + " open");
            }
        }
    }
    ExpectNothingFound(*run);
}

// Every page of the main menu in manage mode, the question of each topic's reset, the
// quit question and the review request.
TEST(ShellStatesTest, MainMenuPagesAndQuestionsAreLaidOutForAChild) {
    auto run = LayoutRun::Start(1);
    ASSERT_TRUE(run);
    eng::HeadlessApp& app = run->app();
    app.prefs().SetInt("PlayModeNumber", 1);
    // The first ten levels of the catalogue count as cleared before the menu loads, which sets up
    // the review request looked at first. The catalogue must hold at least ten entries, as the
    // index is not checked here.
    for (int i = 0; i < 10; ++i) {
        const sansu::ContentLevels& content = sansu::LevelCatalogue::Contents()[static_cast<size_t>(i)];
        app.prefs().SetInt(sansu::ContentClearedKey(content.topic, content.content), 1);
    }
    ASSERT_TRUE(app.LoadScene("MainMenuScene"));
    app.Wait(1.5f);
    run->Look("review request");
    // The box is closed before the pages are visited, so that it does not cover them. Instance()
    // may give null, and then there is nothing to close.
    if (auto* box = sansu::CCommonDialgoBox::Instance()) box->ClosePanel();
    app.Wait(0.6f);
    // Fetched once and used for all pages: the scene is not loaded again within this test, so the
    // pointer stays good.
    auto* menu = app.runtime().FindObjectOfType<sansu::CMainMenuSceneEventScript>();
    ASSERT_TRUE(menu);
    for (int page = 1; page <= 8; ++page) {
        // Page 1 shows from the start; the others are reached by tapping the object named after
        // the page number.
        if (page > 1) {
            EXPECT_TRUE(TapShown(*run, std::to_string(page))) << "page " << page;
            app.Wait(0.9f);
        }
        run->Look("page " + std::to_string(page));
        // Each page holds two topics: page 1 has 1 and 2, page 3 has 5 and 6, page 8 has 15 and
        // 16.
        for (int topic = 2 * page - 1; topic <= 2 * page; ++topic) {
            // The question is raised by calling the menu directly, without a tap. It is closed
            // again unanswered, so no question lies over the next one or over the next page.
            menu->ResetStar(topic);
            app.Wait(0.6f);
            run->Look("reset question of topic " + std::to_string(topic));
            if (auto* box = sansu::CCommonDialgoBox::Instance()) box->ClosePanel();
            app.Wait(0.6f);
        }
    }
    // Comes last, with the other boxes closed, so the quit question is seen over the plain menu.
    app.Back();
    app.Wait(0.6f);
    run->Look("quit question");
    ExpectNothingFound(*run);
}

// The congratulation dialog with each text the app gives it, over a level and over an
// explanation.
TEST(ShellStatesTest, CongratulationTextsAreLaidOutForAChild) {
    auto run = LayoutRun::Start(1);
    ASSERT_TRUE(run);
    eng::HeadlessApp& app = run->app();
    const std::pair<const char*, std::string_view> shows[] = {
        {"Menu5_1ContentsScene", sansu::kNextPracticeText},
        {"Menu5_1ContentsScene", sansu::kAllClearedText},
        {"Menu4_1ContentsScene", "クリアーしました。"},
    };
    // The scene is loaded anew for each text, even when it is the same one twice, so no dialog is
    // left over from the text before. The dialog is looked up after each load for the same reason.
    for (const auto& [scene, text] : shows) {
        ASSERT_TRUE(app.LoadScene(scene));
        app.Wait(1.2f);
        auto* dialog = sansu::CCongratulationDialogManager::Instance();
        ASSERT_TRUE(dialog) << scene;
        dialog->ShowDialog(std::string(text));
        app.Wait(0.7f);
        run->Look(std::string("congratulation ") + std::string(text));
    }
    ExpectNothingFound(*run);
}

// Every story template of the word-problem levels, filled with the widest numbers its
// level draws, in its level's text box: a scripted run shows only the draws of one seed.
using StoryTexts = std::vector<std::string> (*)(eng::GameObject& mode, int number);

// One level of one scene. `topic` and `content` repeat the two numbers in the scene's name, as the
// progress keys are built from them; they must agree, or the wrong levels are marked as cleared.
struct StoryCase {
    const char* scene;
    int topic, content, level;
    const char* mode;  // the mode object
    const char* story; // the story's text, a path below the mode object
    int widest;        // the number that, in every place, makes the longest text
    StoryTexts stories; // read once the level runs
};

void PrintTo(const StoryCase& c, std::ostream* os) { *os << c.scene << " level " << c.level; }

// Puts the same number in all three places. If the mode object lacks the component the list stays
// empty, which the test treats as a failure.
std::vector<std::string> WordStories(eng::GameObject& mode, int n) {
    std::vector<std::string> texts;
    if (auto* m = mode.GetComponent<sansu::CWordStoryMode>())
        for (const std::string& story : m->strReibunList) texts.push_back(sansu::FillWordProblem(story, {{n, n, n}}));
    return texts;
}

// These stories take two numbers, and the ending すくない is added to each so that the box is judged
// with the answer in it.
std::vector<std::string> MoreOrFewerStories(eng::GameObject& mode, int n) {
    std::vector<std::string> texts;
    if (auto* m = mode.GetComponent<sansu::CMenu6_3ContentsSceneDifficultMode>())
        for (const std::string& story : m->strReibunList)
            texts.push_back(sansu::FillWordProblem(story, {{n, n}}) + "すくない");
    return texts;
}

// Fills stories as WordStories does, but takes them from a different component.
std::vector<std::string> ThreeNumberStories(eng::GameObject& mode, int n) {
    std::vector<std::string> texts;
    if (auto* m = mode.GetComponent<sansu::CThreeNumberStoryMode>())
        for (const std::string& story : m->strReibunList) texts.push_back(sansu::FillWordProblem(story, {{n, n, n}}));
    return texts;
}

// These templates come from a free function, so the mode object is not needed; the parameter is
// there to fit the StoryTexts signature.
std::vector<std::string> EquationStories(eng::GameObject&, int n) {
    std::vector<std::string> texts;
    for (const std::string& story : sansu::EquationStoryTemplates()) texts.push_back(sansu::EquationStoryText(story, n, n));
    return texts;
}

// The widest number is a single 9 except in the equation row, where 13 gives two digits in each
// place.
const StoryCase kStoryCases[] = {
    {"Menu4_3ContentsScene", 4, 3, 1, "EasyMode", "#1/#0/#0", 9, WordStories},
    {"Menu4_3ContentsScene", 4, 3, 2, "NomalMode", "#1/#0/#0", 9, WordStories},
    {"Menu6_3ContentsScene", 6, 3, 1, "EasyMode", "#1/#0/#0", 9, WordStories},
    {"Menu6_3ContentsScene", 6, 3, 2, "NomalMode", "#1/#0/#0", 9, WordStories},
    {"Menu6_3ContentsScene", 6, 3, 3, "DifficultMode", "#1/#0/#0", 9, MoreOrFewerStories},
    {"Menu10_1ContentsScene", 10, 1, 4, "Difficult1Mode", "#1/#0/#0", 9, ThreeNumberStories},
    {"Menu10_2ContentsScene", 10, 2, 4, "Difficult1Mode", "#1/#0/#0", 9, ThreeNumberStories},
    {"Menu10_3ContentsScene", 10, 3, 4, "Difficult1Mode", "#1/#0/#0", 9, ThreeNumberStories},
    {"Menu14_1ContentsScene", 14, 1, 3, "DifficultMode", "Story/StoryPanel/DifficultStoryText", 13, EquationStories},
};

class StoryTextsTest : public ::testing::TestWithParam<StoryCase> {};

TEST_P(StoryTextsTest, EveryStoryFitsItsBox) {
    const StoryCase& c = GetParam();
    auto run = LayoutRun::Start(1);
    ASSERT_TRUE(run);
    eng::HeadlessApp& app = run->app();
    // All four levels are marked as cleared before loading, so that NextButton can lead on to the
    // level wanted.
    for (int level = 1; level <= 4; ++level)
        app.prefs().SetInt(sansu::LevelClearedKey(c.topic, c.content, level), 1);
    ASSERT_TRUE(app.LoadScene(c.scene));
    app.Wait(1.2f);
    // The scene opens on level 1, so level 4 takes three taps. A missed tap ends the test, since
    // the story box of another level would be judged instead.
    for (int level = 1; level < c.level; ++level) {
        ASSERT_TRUE(TapShown(*run, "NextButton"));
        app.Wait(0.8f);
    }
    ASSERT_TRUE(TapShown(*run, "StartButton"));
    app.Wait(3.0f);
    const std::vector<eng::GameObject*> modes = eng::FindObjectsByPath(app.runtime(), c.mode);
    // Exactly one match is demanded here and for the text below; with two, the stories might be
    // read from one object and shown in another.
    ASSERT_EQ(modes.size(), 1u);
    const std::vector<eng::GameObject*> found =
        eng::FindObjectsByPath(app.runtime(), std::string(c.mode) + "/" + c.story);
    ASSERT_EQ(found.size(), 1u);
    auto* text = found[0]->GetComponent<eng::Text>();
    ASSERT_TRUE(text);
    // Called only after the level has started, because most of these functions read the story list
    // from the live component.
    const std::vector<std::string> stories = c.stories(*modes[0], c.widest);
    // Without this, a level with no stories would pass, as the frames before it are not looked at.
    ASSERT_FALSE(stories.empty());
    for (size_t i = 0; i < stories.size(); ++i) {
        // Each story replaces the last one in the level's own text object, keeping its box, font
        // and size; the frame that follows lays the new text out before it is judged.
        text->SetText(stories[i]);
        app.Frame();
        run->Look("story " + std::to_string(i));
    }
    ExpectNothingFound(*run);
}

// Cuts out what lies between "Menu" and "Contents" and adds the level: in Menu10_1ContentsScene
// "Contents" begins at 8, so four characters from 4 give "10_1", and the name is "10_1_level4".
// The level keeps rows of the same scene apart.
INSTANTIATE_TEST_SUITE_P(Stories, StoryTextsTest, ::testing::ValuesIn(kStoryCases), [](const auto& info) {
    return std::string(info.param.scene).substr(4, std::string(info.param.scene).find("Contents") - 4) + "_level" +
           std::to_string(info.param.level);
});

} // namespace
