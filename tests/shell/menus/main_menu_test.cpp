// The main menu driven through the headless app: the entry with its marks and counter, the
// page shown first, paging, the leave for a topic, and the back key.
#include <cmath>
#include <string>
#include <utility>

#include "engine/ui/text.h"
#include "menu_fixture.h"
#include "shell/main_menu_scene_event_script.h"
#include "shell/main_menu_scene_new_app_dialog.h"

namespace {

using menutest::MenuTest;
using menutest::Prefs;

// Plays the main menu in a headless app and checks what a player would see, hear and have stored.
// OpenMenu starts the scene on a prepared store and waits until the entry and any slide to the
// start page are over; tests of the moving menu call Open themselves and stop partway. Taps then
// start a page slide, a leave for a topic or a box, and the tests read the script's page number
// and flags, the objects' positions and the sounds. Waits are tied to the animation lengths, so a
// changed duration in the menu means checking them again.
constexpr float kEntrySeconds = 0.8f;      // the entry ends at 0.75 s on page 1
constexpr float kSlideSeconds = 0.7f;      // a page slide ends 0.6 s after it starts
const eng::Color kCurrentLabel = eng::Color::FromBytes(5, 69, 99, 255);

class MainMenuTest : public MenuTest {
protected:
    sansu::CMainMenuSceneEventScript* Menu() {
        auto* object = Obj("MainMenuSceneEventScript");
        // Null once a scene without this object is active, for example after a leave.
        return object ? object->GetComponent<sansu::CMainMenuSceneEventScript>() : nullptr;
    }
    // Opens the main menu and waits until its entry (and any slide to the start page) ended.
    void OpenMenu(const Prefs& prefs = {}) {
        Open("MainMenuScene", prefs);
        // The longest way in is the 0.75 s entry followed by a 0.6 s slide, 1.35 s in all.
        app().Wait(2.0f);
    }
    std::string Content(int topic, int entry) {
        // Entries count from 0 while the store's keys count from 1: topic 1, entry 0 is the
        // content of Menu1_1_Unlock.
        return "Menu" + std::to_string(topic) + "/#2/#" + std::to_string(entry);
    }
    bool ClearedMark(int topic, int entry) { return Shown(Content(topic, entry) + "/#0"); }
    bool LockMark(int topic, int entry) { return Shown(Content(topic, entry) + "/#1"); }
    eng::Color LabelColour(int page) { return Obj(std::to_string(page))->GetComponent<eng::Text>()->color(); }
    static bool SameColour(eng::Color a, eng::Color b) {
        // One step of a colour byte is 1/255, about 0.004, so this tolerance absorbs rounding yet
        // still tells neighbouring colours apart.
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f &&
               std::abs(a.a - b.a) < 1e-3f;
    }
    eng::Vec3 LocalPos(std::string_view path) { return Obj(path)->transform().localPosition(); }
    // The page whose tiles are in place and whose page object alone is shown.
    int ShownPage() {
        // Gives the page number if exactly one page is shown, 0 if none is and -1 if several are.
        // With pages 1 and 5 shown it becomes 1, then -1, and stays -1 whatever follows.
        int shown = 0;
        for (int p = 1; p <= 8; ++p)
            if (Shown("Page" + std::to_string(p))) shown = shown ? -1 : p;
        return shown;
    }
};

TEST_F(MainMenuTest, FreshInstallShowsPageOneWithNothingClearedAndEveryLaterContentLocked) {
    OpenMenu();
    EXPECT_EQ(Menu()->m_nPageNumber, 1);
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
    EXPECT_EQ(TextAt("ClearNumber_Text"), menutest::ClearedCounterText(0));
    EXPECT_EQ(TextAt("Month_Text"), "1月");
    for (int topic : sansu::LevelCatalogue::Topics())
        for (int entry = 0; entry < sansu::LevelCatalogue::ContentCount(topic); ++entry) {
            SCOPED_TRACE("topic " + std::to_string(topic) + " entry " + std::to_string(entry));
            EXPECT_FALSE(ClearedMark(topic, entry));
            // The first content of each topic is open from the start; each later one waits for the
            // one before it.
            EXPECT_EQ(LockMark(topic, entry), entry > 0);
        }
    // Without PlayModeNumber in the store the menu is not in manage mode.
    for (int topic : sansu::LevelCatalogue::Topics())
        EXPECT_FALSE(Shown("Menu_" + std::to_string(topic) + "_ResetIcon"));
    EXPECT_EQ(Pos("Menu1"), eng::Vec3(0, 210, 0));
    EXPECT_EQ(Pos("Menu2"), eng::Vec3(0, -210, 0));
    EXPECT_FALSE(Shown("Prev_Button"));
    EXPECT_TRUE(Shown("Next_Button"));
    EXPECT_NEAR(Obj("PageMoveUI")->GetComponent<eng::CanvasGroup>()->alpha(), 1.0f, 1e-4);
    // The canvas is 1334 high, so its top edge is at 667 and the bar rests 71 below it. The bottom
    // bar ends at -671, 4 beyond the lower edge.
    EXPECT_NEAR(Pos("TopBar").y, 667 - 71, 0.01);
    EXPECT_NEAR(Pos("BottomBar").y, -671, 0.01);
    EXPECT_TRUE(Shown("NewAppDownButton"));
    EXPECT_FALSE(BoxOpen());
    // Has to stop the test when nothing was played, because front() of an empty list is undefined.
    ASSERT_FALSE(app().audio().Plays().empty());
    EXPECT_EQ(app().audio().Plays().front().clip, "Raw/bgm1");
    EXPECT_NEAR(app().audio().Volume(app().audio().Plays().front().source), 0.2f, 1e-4);
}

TEST_F(MainMenuTest, MarksAndCounterFollowTheStore) {
    // Four of these six keys count. The stored 0 does not, nor does Menu1_1_1_Unlock, which
    // belongs to a single level and not to a content.
    OpenMenu({{"Menu1_1_Unlock", 1}, {"Menu1_2_Unlock", 1}, {"Menu4_1_Unlock", 1}, {"Menu16_2_Unlock", 1},
              {"Menu6_1_Unlock", 0}, {"Menu1_1_1_Unlock", 1}});
    EXPECT_EQ(TextAt("ClearNumber_Text"), menutest::ClearedCounterText(4));
    // Topic 1: contents 1 and 2 cleared, so 3 is open and 4 still locked.
    EXPECT_TRUE(ClearedMark(1, 0));
    EXPECT_TRUE(ClearedMark(1, 1));
    EXPECT_FALSE(ClearedMark(1, 2));
    EXPECT_FALSE(LockMark(1, 1));
    EXPECT_FALSE(LockMark(1, 2));
    EXPECT_TRUE(LockMark(1, 3));
    // Topic 4: content 1 cleared opens content 2 only.
    EXPECT_TRUE(ClearedMark(4, 0));
    EXPECT_FALSE(LockMark(4, 1));
    EXPECT_TRUE(LockMark(4, 2));
    // A stored 0 is not cleared.
    EXPECT_FALSE(ClearedMark(6, 0));
    EXPECT_TRUE(LockMark(6, 1));
    // The last content's clear opens nothing further and leaves its own lock as it was.
    EXPECT_TRUE(ClearedMark(16, 1));
    // Content 1 of topic 16 is not cleared, so content 2 shows both marks: a clear takes the lock
    // off the next content, not off its own.
    EXPECT_TRUE(LockMark(16, 1));
}

TEST_F(MainMenuTest, TopBarRestsHigherOnVeryTallScreens) {
    // Must be set before OpenMenu, since Open hands the size to the new app. 1600 / 750 is about
    // 2.13.
    m_screenPixels = {750, 1600}; // taller than twice the width
    OpenMenu();
    const float canvasHeight = Obj("TopBarCanvase")->transform().size().y;
    EXPECT_GT(canvasHeight, 1334);
    // 66 below the top edge instead of 71, so the bar sits 5 units higher than on the reference
    // screen.
    EXPECT_NEAR(Pos("TopBar").y, canvasHeight / 2 - 66, 0.01);
    EXPECT_EQ(Pos("Menu1"), eng::Vec3(0, 210, 0));
}

// The page shown first follows the topic chosen last.
class MainMenuStartPageTest : public MainMenuTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MainMenuStartPageTest, EntryEndsOnThePageOfTheTopicChosenLast) {
    const auto [stored, page] = GetParam();
    Prefs prefs;
    // 0 stands for a store without the key, as on a fresh install.
    if (stored != 0) prefs["SelectMainMenuNumber"] = stored;
    OpenMenu(prefs);
    EXPECT_EQ(Menu()->m_nPageNumber, page);
    EXPECT_EQ(ShownPage(), page);
    // Page p holds topics 2p - 1 and 2p, the odd one on top: page 5 has topics 9 and 10.
    EXPECT_EQ(Pos("Menu" + std::to_string(2 * page - 1)), eng::Vec3(0, 210, 0));
    EXPECT_EQ(Pos("Menu" + std::to_string(2 * page)), eng::Vec3(0, -210, 0));
    EXPECT_EQ(Shown("Prev_Button"), page > 1);
    EXPECT_EQ(Shown("Next_Button"), page < 8);
    EXPECT_TRUE(SameColour(LabelColour(page), kCurrentLabel));
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
    EXPECT_FALSE(Menu()->m_bAnimation);
}

INSTANTIATE_TEST_SUITE_P(MainMenuStartPage, MainMenuStartPageTest,
                         ::testing::Values(std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 2},
                                           std::pair{9, 5}, std::pair{10, 5}, std::pair{15, 8}, std::pair{16, 8},
                                           // not a topic: read as absent
                                           std::pair{17, 1}, std::pair{99, 1}, std::pair{-4, 1}));

TEST_F(MainMenuTest, ReturningFromTopicNineSlidesToPageFiveAfterTheEntry) {
    Open("MainMenuScene", {{"SelectMainMenuNumber", 9}});
    // Just before the entry ends at 0.75 s: the page number is still 1, but the movement flag is
    // already set, which keeps page presses out.
    app().Wait(0.7f);
    EXPECT_EQ(Menu()->m_nPageNumber, 1);
    EXPECT_TRUE(Menu()->m_bPageMoveAnimation);
    app().Wait(0.3f); // 0.25 s into the slide: the old tiles go left, the new come from the right
    EXPECT_EQ(Menu()->m_nPageNumber, 5);
    EXPECT_LT(Pos("Menu1").x, -10);
    EXPECT_GT(Pos("Menu9").x, 10);
    // Both pages stay visible while their tiles cross, so ShownPage would give -1 at this moment.
    EXPECT_TRUE(Shown("Page1"));
    EXPECT_TRUE(Shown("Page5"));
    app().Wait(0.5f);
    EXPECT_EQ(ShownPage(), 5);
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
}

TEST_F(MainMenuTest, ArrowsPageOneStepAndTheBoxLandsLeftOfTheLabel) {
    OpenMenu();
    ClearSounds();
    ASSERT_TRUE(Press("Next_Button"));
    EXPECT_EQ(CountSound("Raw/click1"), 1);
    // Press has already waited 0.25 s. The slide starts after the 0.2 s press animation and takes
    // 0.6 s, so it ends at 0.8 s, well before the 0.95 s reached here.
    app().Wait(kSlideSeconds);
    EXPECT_EQ(Menu()->m_nPageNumber, 2);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Pos("Menu3"), eng::Vec3(0, 210, 0));
    // Read as a local position, because a page hidden by zero scale would draw its tiles' world
    // positions onto its own.
    EXPECT_EQ(LocalPos("Menu1").x, -800); // on the hidden page 1
    EXPECT_TRUE(Shown("Prev_Button"));
    EXPECT_TRUE(SameColour(LabelColour(2), kCurrentLabel));
    EXPECT_TRUE(SameColour(LabelColour(1), eng::Color::White()));
    const float arrowBoxX = Obj("PageNumber_Box")->transform().localPosition().x;
    // After an arrow press the box lands 1.5 left of the label; after a press on the label itself,
    // further down, it lands exactly on it.
    EXPECT_NEAR(arrowBoxX, Obj("2")->transform().localPosition().x - 1.5f, 1e-3);

    ASSERT_TRUE(Press("Prev_Button"));
    app().Wait(kSlideSeconds);
    EXPECT_EQ(ShownPage(), 1);
    EXPECT_EQ(Pos("Menu1"), eng::Vec3(0, 210, 0));
    EXPECT_EQ(LocalPos("Menu3").x, 800); // going back the tiles leave to the right
    EXPECT_FALSE(Shown("Prev_Button"));

    ASSERT_TRUE(Press("2"));
    app().Wait(kSlideSeconds);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_NEAR(Obj("PageNumber_Box")->transform().localPosition().x, Obj("2")->transform().localPosition().x, 1e-3);
}

TEST_F(MainMenuTest, LabelsJumpToAnyPageAndTheLastPageHidesTheNextArrow) {
    OpenMenu();
    ASSERT_TRUE(Press("8"));
    app().Wait(kSlideSeconds);
    EXPECT_EQ(ShownPage(), 8);
    EXPECT_FALSE(Shown("Next_Button"));
    EXPECT_TRUE(Shown("Prev_Button"));
    EXPECT_EQ(Pos("Menu15"), eng::Vec3(0, 210, 0));
    ASSERT_TRUE(Press("Prev_Button"));
    app().Wait(kSlideSeconds);
    EXPECT_EQ(ShownPage(), 7);
    EXPECT_TRUE(Shown("Next_Button"));
}

TEST_F(MainMenuTest, CurrentPageLabelOnlyClicks) {
    OpenMenu();
    ClearSounds();
    ASSERT_TRUE(Press("1"));
    // Compares the whole list, so a second sound would fail as well.
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Raw/click1"});
    EXPECT_FALSE(Menu()->m_bAnimation);
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
    EXPECT_EQ(ShownPage(), 1);
}

TEST_F(MainMenuTest, PagePressesDuringTheEntryAreIgnoredButTilePressesAreNot) {
    Open("MainMenuScene");
    app().Wait(0.45f); // the page controls are fading in
    ClearSounds();
    // The result is not asserted: the tap may or may not hit while the controls fade in, and
    // either way nothing may happen.
    TapPath("Next_Button");
    TapPath("3");
    // Long enough for a slide to have started and ended, so a press that was merely delayed would
    // be noticed.
    app().Wait(1.5f);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ShownPage(), 1);

    Open("MainMenuScene");
    app().Wait(0.3f);
    // At 0.3 s the entry is still running, yet a topic's tile already answers.
    ASSERT_TRUE(TapPath("Menu_1_StartButton"));
    EXPECT_EQ(CountSound("Raw/kira"), 1);
    app().Wait(1.5f);
    EXPECT_EQ(Scene(), "SubMenuScene");
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 1);
}

TEST_F(MainMenuTest, PressesDuringAPageSlideAreIgnored) {
    OpenMenu();
    // Returns 0.25 s after the tap, about 0.05 s into the slide, so the taps below fall inside it.
    ASSERT_TRUE(Press("Next_Button"));
    ClearSounds();
    // Topic 3's tile is on page 2 and is just sliding in.
    TapPath("Menu_3_StartButton");
    TapPath("Next_Button");
    app().Wait(kSlideSeconds);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(Scene(), "MainMenuScene");
}

TEST_F(MainMenuTest, OrdinaryTopicFliesOutAndOpensTheSubMenuWithoutCover) {
    OpenMenu();
    ClearSounds();
    ASSERT_TRUE(TapPath("Menu_2_StartButton"));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Raw/kira"});
    app().Wait(0.25f);
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 2);
    EXPECT_TRUE(Menu()->m_bPageMoveAnimation);
    // 1.25 s after the tap. The leave begins after the 0.2 s press animation and lasts 1.2 s, so
    // the scene changes at about 1.4 s.
    app().Wait(1.0f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    app().Wait(0.15f); // 1.2 s after the leave began
    EXPECT_EQ(Scene(), "SubMenuScene");
    EXPECT_EQ(rt().Find("FadeScreenManager"), nullptr);
    EXPECT_EQ(Loads("SubMenuScene"), 1);
}

TEST_F(MainMenuTest, FurtherPressesDuringTheLeaveAreIgnored) {
    OpenMenu();
    ASSERT_TRUE(Press("Menu_1_StartButton"));
    ClearSounds();
    TapPath("Menu_2_StartButton");
    TapPath("Menu_1_StartButton");
    TapPath("Next_Button");
    TapPath("NewAppDownButton");
    app().Wait(1.5f);
    EXPECT_TRUE(Sounds().empty());
    // Still the first topic: the later tap on topic 2 did not replace the stored choice.
    EXPECT_EQ(Pref("SelectMainMenuNumber"), 1);
    EXPECT_EQ(Scene(), "SubMenuScene");
    EXPECT_EQ(Loads("SubMenuScene"), 1);
}

// Topics 3 and 14 have a single content: the cover with the topic's title, then its scene.
// Those scenes are not built yet: the menu comes back on the topic's page and stays usable.
class MainMenuSingleContentTest : public MainMenuTest,
                                  public ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MainMenuSingleContentTest, CoversTheScreenWithTheTitleAndOpensTheContentScene) {
    const auto [topic, title] = GetParam();
    // Integer division: topic 3 gives 4 / 2 = 2 and topic 14 gives 15 / 2 = 7.
    const int page = (topic + 1) / 2;
    // Starts on the topic's own page, so that its tile can be tapped straight away.
    OpenMenu({{"SelectMainMenuNumber", topic}});
    ASSERT_EQ(ShownPage(), page);
    ASSERT_TRUE(TapPath("Menu_" + std::to_string(topic) + "_StartButton"));
    app().Wait(1.45f);
    eng::GameObject* cover = rt().Find("FadeScreenManager");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(TextAt("FadeScreenManager"), title);
    EXPECT_EQ(cover->GetComponentInChildren<eng::Text>()->fontSize(), 66);
    const std::string scene = "Menu" + std::to_string(topic) + "_1ContentsScene";
    // The cover is already up, but the scene change has not been tried yet.
    EXPECT_FALSE(app().LogContains(scene));
    app().Wait(1.2f);
    // The load fails because the fixture's assets hold just the three menu scenes.
    EXPECT_TRUE(app().LogContains("cannot load scene '" + scene + "'"));
    app().Wait(2.0f);
    EXPECT_EQ(Scene(), "MainMenuScene");
    // One load from Open and one for the return after the failed change.
    EXPECT_EQ(Loads("MainMenuScene"), 2);
    EXPECT_EQ(rt().Find("FadeScreenManager"), nullptr);
    EXPECT_EQ(ShownPage(), page);
    EXPECT_FALSE(Menu()->m_bPageMoveAnimation);
    ClearSounds();
    // Shows that the reloaded menu takes input again. Both topics are on a page above 1, so the
    // back arrow is there to press.
    ASSERT_TRUE(Press("Prev_Button"));
    EXPECT_EQ(CountSound("Raw/click1"), 1);
    app().Wait(kSlideSeconds);
    EXPECT_EQ(ShownPage(), page - 1);
}

INSTANTIATE_TEST_SUITE_P(MainMenuSingleContent, MainMenuSingleContentTest,
                         ::testing::Values(std::pair{3, "いくつ と いくつ"}, std::pair{14, "もの と ひと の かず"}));

TEST_F(MainMenuTest, BackKeyAsksToQuitOnceAndClosesAnOpenBox) {
    OpenMenu();
    // Several GUI passes in one frame could let a single back press be handled more than once; it
    // must open one question and leave it open.
    rt().SetGuiPassesPerFrame(3);
    app().Back();
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxTitle(), "メッセージ");
    EXPECT_EQ(BoxMessage(), "アプリをおわりますか。");
    app().Wait(0.6f);
    ClearSounds();
    TapPath("Menu_1_StartButton"); // under the box's dimmer
    app().Wait(0.3f);
    EXPECT_TRUE(Sounds().empty());
    // With the box open the back key closes it and does not count as a yes, so no quit is
    // requested.
    app().Back();
    app().Wait(0.5f);
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(app().app().QuitRequested());
    app().Back();
    app().Wait(0.5f);
    Answer(true);
    EXPECT_TRUE(app().app().QuitRequested());
}

TEST_F(MainMenuTest, BackKeyDoesNothingWhileTheMenuMoves) {
    Open("MainMenuScene");
    app().Wait(0.3f);
    app().Back(); // entry
    // Runs past the end of the entry, so a question that was only put off would be open by now.
    app().Wait(0.8f);
    EXPECT_FALSE(BoxOpen());
    ASSERT_TRUE(Press("Next_Button"));
    // The slide has run for about 0.05 s of its 0.6 s.
    app().Back(); // slide
    app().Wait(0.8f);
    EXPECT_FALSE(BoxOpen());
    ASSERT_TRUE(Press("Menu_3_StartButton"));
    app().Back(); // leave
    // The leave takes 1.2 s, so the main menu is still active here and would show the box.
    app().Wait(0.5f);
    EXPECT_FALSE(BoxOpen());
}

TEST_F(MainMenuTest, BackKeyClosesTheNewAppDialogWhateverTheMenuDoes) {
    OpenMenu();
    ASSERT_TRUE(Press("NewAppDownButton"));
    auto* dialog = Obj("NewAppDialog")->GetComponent<sansu::CMainMenuSceneNewAppDialog>();
    ASSERT_TRUE(dialog->m_bOpen);
    // Press has waited 0.25 s by now; unlike the message box, this dialog has to accept the back
    // key before it has fully opened.
    app().Frame(); // still opening
    app().Back();
    app().Wait(0.4f);
    EXPECT_FALSE(dialog->m_bOpen);
    EXPECT_FALSE(Shown("NewAppDialog"));
    // One back press may close the dialog but must not go on to ask about quitting.
    EXPECT_FALSE(BoxOpen());

    // Also while a page slides.
    app().Wait(0.3f);
    ASSERT_TRUE(Press("NewAppDownButton"));
    app().Wait(0.5f);
    ASSERT_TRUE(dialog->m_bOpen);
    // Called directly, so that the page slides while the dialog is open. A slide blocks the menu's
    // own back key, but the dialog must still close.
    Menu()->NextButtonAnimationComplete();
    app().Back();
    app().Wait(0.4f);
    EXPECT_FALSE(dialog->m_bOpen);
}

} // namespace
