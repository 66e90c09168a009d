// The level-select menu panel and its buttons: page slides, dots, arrows, titles, the
// level start with its dispatch, the refusal of locked levels and the press lock.
#include "frame/frame_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/menu_layout.h"

namespace frametest {
namespace {

// Checks the level-select menu frame by frame: its page slides, dots, arrows and titles, and what
// its buttons do when a level starts or is refused. A press first plays a 0.2 s animation and then
// acts, so many checks count from the press and others from the moment 0.2 s later. Two locks hold
// back further presses: a static press lock shared by the buttons, and the scene lock on the
// controller. The helpers reach the menu's parts by child index, so they depend on the order of
// children in the menu template.
constexpr double kFrame = eng::HeadlessApp::kFrame;
const eng::Color kDark = eng::Color::FromBytes(24, 29, 80, 255);
const eng::Color kWhite = eng::Color::White();

// World and not local position, so that the result holds whichever of the page and its parent list
// is moved. The page in front is at 0, and pages slid off to the left rest at -250.
float WorldX(eng::GameObject& object) { return object.transform().position().x; }
// Looked up by index under the menu: 5 is the next arrow, 6 the previous one. A child inserted
// before them in the template would shift these, and likewise the dots at 4 and the titles at 3.
eng::GameObject& Arrow(FrameHarness& h, bool next) { return *h.Object("LevelSelectMenu").Child(next ? 5 : 6); }
eng::Color Dot(FrameHarness& h, int page) {
    return h.Object("LevelSelectMenu").Child(4)->Child(page - 1)->GetComponent<eng::Image>()->color();
}
// The titles of all pages exist at the same time and are told apart by their alpha: 1 for the page
// in front, 0 for the others, and values between during a slide.
float TitleAlpha(FrameHarness& h, int page) {
    return h.Object("LevelSelectMenu").Child(3)->Child(page - 1)->GetComponent<eng::CanvasGroup>()->alpha();
}
std::string TitleText(FrameHarness& h, int page) {
    return h.Object("LevelSelectMenu").Child(3)->Child(page - 1)->GetComponent<eng::Text>()->text();
}

TEST(LevelSelectMenuTest, StartsOnPageOneWithTheCataloguesTexts) {
    FrameHarness h(16, 1);
    h.Enter();
    EXPECT_EQ(h.Menu().m_nSelectMenu, 1);
    EXPECT_EQ(TitleText(h, 1), "かんたん");
    EXPECT_EQ(TitleText(h, 3), "むずかしい1");
    EXPECT_EQ(h.Object("SceneTitle").GetComponent<eng::Text>()->text(), "100までの\r\nたしざん");
    EXPECT_FLOAT_EQ(TitleAlpha(h, 1), 1.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 2), 0.0f);
    EXPECT_EQ(Dot(h, 1), kDark);
    EXPECT_EQ(Dot(h, 2), kWhite);
    EXPECT_TRUE(Shown(Arrow(h, true)));
    // An arrow that leads nowhere is scaled to zero and stays in the scene. That is why tests
    // which press it at an end of the pages must scale it back or call OnPress.
    EXPECT_TRUE(Hidden(Arrow(h, false)));
    EXPECT_FLOAT_EQ(WorldX(h.Page(1)), 0.0f);
}

TEST(LevelSelectMenuTest, ForwardSlideTimeline) {
    FrameHarness h(4, 2);
    h.Enter();
    const float page2From = WorldX(h.Page(2));
    h.MarkSounds();
    h.Tap("NextButton");
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1"}));
    h.WaitAfterPress(0.2);
    // The slide begins here, 0.2 s after the press. Later times count from this point, so 0.5 s
    // into the slide is 0.7 s after the press.
    const double slide = h.Time();
    EXPECT_EQ(h.Menu().m_nSelectMenu, 2);
    EXPECT_TRUE(h.Menu().m_bMoveLeft);
    EXPECT_EQ(Dot(h, 1), kWhite) << "dots change at once";
    EXPECT_EQ(Dot(h, 2), kDark);
    EXPECT_EQ(Dot(h, 3), kWhite);

    h.WaitUntil(slide, 0.1);
    EXPECT_FLOAT_EQ(WorldX(h.Page(2)), page2From) << "the incoming page waits 0.1 s";
    h.WaitUntil(slide, 0.2);
    // Halfway through the 0.4 s fade the two alphas must add up to one. The range from 0.3 to 0.7
    // leaves room for the curve and the frame step without letting an unstarted or finished fade
    // pass.
    EXPECT_NEAR(TitleAlpha(h, 1) + TitleAlpha(h, 2), 1.0f, 1e-5f);
    EXPECT_GT(TitleAlpha(h, 2), 0.3f);
    EXPECT_LT(TitleAlpha(h, 2), 0.7f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 3), 0.0f);

    h.MarkSounds();
    h.app().Tap("NextButton"); // 0.4 s after the press: the press lock still holds
    EXPECT_TRUE(h.SoundsSinceMark().empty());

    h.WaitUntil(slide, 0.4);
    // The old page is gone after 0.4 s, while the new one, which started 0.1 s later, arrives at
    // 0.5 s.
    EXPECT_FLOAT_EQ(WorldX(h.Page(1)), -250.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 1), 0.0f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 2), 1.0f);
    EXPECT_TRUE(Shown(Arrow(h, false))) << "the previous arrow has grown in 0.3 s";
    EXPECT_TRUE(Shown(Arrow(h, true)));
    h.WaitUntil(slide, 0.5);
    EXPECT_FLOAT_EQ(WorldX(h.Page(2)), 0.0f);
    h.MarkSounds();
    h.Tap("NextButton"); // 0.7 s after the first press: accepted
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1"}));
}

struct ArrowCase {
    int topic, content;
    std::vector<int> slides; // +1 next, -1 previous
    int page;
    bool nextShown, prevShown;
};

TEST(LevelSelectMenuTest, ArrowsAfterPageSlides) {
    // Each row ends on page 1 plus the sum of its slides: {+1, +1, -1} goes 1, 2, 3, 2 and so
    // shows both arrows. The end pages are reached from either side, since arrows change on the
    // way back too.
    const ArrowCase cases[] = {
        {4, 3, {+1}, 2, false, true},             // two pages: both change at each slide
        {4, 3, {+1, -1}, 1, true, false},
        {4, 2, {+1}, 2, true, true},
        {4, 2, {+1, +1}, 3, false, true},
        {4, 2, {+1, +1, -1}, 2, true, true},
        {4, 2, {+1, -1}, 1, true, false},
        {10, 1, {+1, +1, +1}, 4, false, true},
        {1, 2, {+1, +1, +1, +1, +1, +1, +1, +1}, 9, true, true},
        {1, 2, {+1, +1, +1, +1, +1, +1, +1, +1, +1}, 10, false, true},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.topic) + "_" + std::to_string(c.content) + " to page " + std::to_string(c.page));
        FrameHarness h(c.topic, c.content);
        h.ClearAllLevels();
        h.Enter();
        for (int slide : c.slides) {
            h.Tap(slide > 0 ? "NextButton" : "PrevButton");
            h.WaitAfterPress(0.7);
        }
        EXPECT_EQ(h.Menu().m_nSelectMenu, c.page);
        EXPECT_EQ(Shown(Arrow(h, true)), c.nextShown);
        // Shown and Hidden are both checked because they are not opposites. An arrow stuck at half
        // scale is neither, and would pass for a hidden one if only Shown were asked.
        EXPECT_EQ(Hidden(Arrow(h, true)), !c.nextShown);
        EXPECT_EQ(Shown(Arrow(h, false)), c.prevShown);
        EXPECT_EQ(Hidden(Arrow(h, false)), !c.prevShown);
        for (int page = 1; page <= h.row().LevelCount(); ++page) {
            EXPECT_EQ(Dot(h, page), page == c.page ? kDark : kWhite) << "dot " << page;
            EXPECT_FLOAT_EQ(TitleAlpha(h, page), page == c.page ? 1.0f : 0.0f) << "title " << page;
            // Only the pages already passed have a fixed resting place to compare, including after
            // a slide back.
            if (page < c.page) {
                EXPECT_FLOAT_EQ(WorldX(h.Page(page)), -250.0f) << "page " << page;
            }
        }
        EXPECT_FLOAT_EQ(WorldX(h.Page(c.page)), 0.0f);
    }
}

TEST(LevelSelectMenuTest, ArrowPressesAtTheEndsOfThePages) {
    for (int last : {0, 1}) {
        SCOPED_TRACE(last ? "next on the last page" : "previous on the first page");
        FrameHarness h(4, 2);
        h.Enter();
        if (last) {
            h.StartLevelOnPage(3); // slides to page 3 (the start itself is refused: locked)
            h.app().Wait(0.3f);
        }
        const char* button = last ? "NextButton" : "PrevButton";
        // The arrow is scaled to zero at this end of the pages, so a tap would miss it.
        h.Object(button).transform().SetLocalScale(eng::Vec3::One()); // keep it tappable
        const float pageX = WorldX(h.Page(h.Menu().m_nSelectMenu));
        h.MarkSounds();
        h.Tap(button);
        EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1"}));
        // One frame before the 0.2 s are over only the click may have sounded. This pins the
        // warning to the end of the press animation.
        h.WaitAfterPress(0.2 - kFrame);
        EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1"}));
        h.WaitAfterPress(0.2);
        EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1", "Raw/warning"}));
        EXPECT_EQ(h.Menu().m_nSelectMenu, last ? 3 : 1);
        h.app().Frame();
        h.MarkSounds();
        h.Tap(button);
        // A refused slide gives the press lock back at once, whereas a real slide still holds it
        // 0.4 s after the press.
        EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/click1"})) << "a new press is taken at once";
        h.app().Wait(0.5f);
        EXPECT_FLOAT_EQ(WorldX(h.Page(h.Menu().m_nSelectMenu)), pageX);
    }
}

TEST(LevelSelectMenuTest, SlideUpLetsTapsThroughAtOnceButTheLevelWaitsForIt) {
    FrameHarness h(4, 2);
    h.Enter();
    h.Tap("StartButton");
    h.WaitAfterPress(0.2);
    // Kept in a variable because the Tap below moves the last press, and WaitAfterPress would then
    // count from the wrong moment.
    const double start = h.Time();
    auto* group = h.Object("LevelSelectMenu").GetComponent<eng::CanvasGroup>();
    // Taps pass through the menu as soon as it starts to rise. What protects the level during the
    // 0.5 s slide is the scene lock alone, so the lock must already be held here.
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(h.SceneLock());
    h.MarkSounds();
    h.Tap("ModeModoruButton"); // reaches the level screen, but the scene lock holds it
    EXPECT_TRUE(h.SoundsSinceMark().empty());
    h.WaitUntil(start, 0.5 - kFrame);
    EXPECT_TRUE(h.SceneLock());
    h.WaitUntil(start, 0.5);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").transform().position().y, 1334.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

// In a window with fewer pixels than canvas units the panel still slides wholly off screen.
TEST(LevelSelectMenuTest, SlideUpLeavesTheScreenInASmallWindow) {
    FrameHarness h(4, 2);
    // Set before Enter, so that the scene is laid out for the small window from its first frame.
    h.runtime().screen().SetSizePixels({360, 600});
    h.Enter();
    h.Tap("StartButton");
    h.WaitAfterPress(0.2 + 0.5);
    const eng::GameObject& panel = h.Object("LevelSelectMenu");
    const float layerHalfHeight = sansu::ScreenSizeInLayerUnits(panel).y / 2;
    // RectMin is relative to the panel's own position, so the sum is its bottom edge in layer
    // units. The layer is centred on 0, which puts the top of the screen at half its height.
    const float bottomEdge = panel.transform().position().y + panel.transform().RectMin().y;
    EXPECT_GE(bottomEdge, layerHalfHeight) << "the panel's bottom edge is above the screen";
}

// The pages beside the one in front wait outside the menu's page window; they must stay
// hidden while the menu fades, when nothing opaque covers them.
TEST(LevelSelectMenuTest, OnlyThePageInFrontShowsAlsoWhileTheMenuFades) {
    FrameHarness h(4, 2);
    h.Enter();
    // IsShown is asked of the app because Shown looks at scale alone and could not tell that a
    // page lies outside the menu's window.
    EXPECT_TRUE(h.app().IsShown(h.Page(1)));
    EXPECT_FALSE(h.app().IsShown(h.Page(2)));
    h.Tap("StartButton");
    h.WaitAfterPress(0.25); // the slide up began 0.05 s ago
    EXPECT_GT(h.Object("LevelSelectMenu").GetComponent<eng::CanvasGroup>()->alpha(), 0.5f) << "still fading";
    EXPECT_TRUE(h.app().IsShown(h.Page(1)));
    EXPECT_FALSE(h.app().IsShown(h.Page(2)));
    EXPECT_FALSE(h.app().IsShown(h.Page(3)));
}

TEST(LevelSelectMenuTest, ReturnComesDownOnThePageJustPlayed) {
    FrameHarness h(4, 2);
    // Page 3 starts only when level 2 has been cleared; without this the start would be refused
    // and there would be no return to test.
    h.ClearAllLevels();
    h.Enter();
    h.StartLevelOnPage(3);
    h.Back();
    auto* group = h.Object("LevelSelectMenu").GetComponent<eng::CanvasGroup>();
    EXPECT_TRUE(group->blocksRaycasts()) << "catches taps at once";
    h.MarkSounds();
    // Goes to the app directly, so the harness still takes the back key as the last press and the
    // 0.5 s below count from it.
    h.app().Tap("StartButton");
    EXPECT_TRUE(h.SoundsSinceMark().empty()) << "but the buttons wait for the scene lock";
    h.WaitAfterPress(0.5);
    EXPECT_EQ(h.Menu().m_nSelectMenu, 3);
    EXPECT_EQ(Dot(h, 3), kDark);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 3), 1.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST(LevelSelectMenuTest, TitleCrossFadeStaysInsideThePages) {
    FrameHarness h(4, 2);
    h.Enter();
    sansu::CExerciseLevelSelectMenu& menu = h.Menu();
    eng::LogCapture log;
    menu.m_nSelectMenu = 1;
    // Moving left means a slide forward, whose outgoing title belongs to the page before. On page
    // 1 that would be page 0, so only the title of page 1 may be set.
    menu.m_bMoveLeft = true; // would name the title before the first
    menu.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 1), 0.5f);
    menu.m_nSelectMenu = 3;
    menu.m_bMoveLeft = false; // would name the title after the last
    menu.SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(TitleAlpha(h, 3), 0.25f);
    // Page 7 does not exist in this three-page scene. The call must touch no title and log
    // nothing, which the capture opened above confirms.
    menu.m_nSelectMenu = 7;
    menu.SetAlpha(1.0f);
    EXPECT_TRUE(log.Lines().empty());
}

struct DispatchCase {
    int topic, content, page;
    const char* caption;
    const char* journal; // the mode call
    int screenMode;
    int shownPanel;      // index under "Canvas"
};

TEST(LevelSelectButtonsTest, LevelDispatchTable) {
    // In most rows the page picks the mode: page n gives screen mode n + 1 and panel n - 1, so
    // page 4 of 10_1 gives 5 and 3. In 1_2 pages 1 and 10 both give mode 2 and panel 0, and only
    // the argument differs.
    const DispatchCase cases[] = {
        {4, 2, 1, "かんたん", "EasyMode.StartMode", 2, 0},
        {7, 2, 3, "むずかしい", "DifficultMode.StartMode", 4, 2},
        {2, 2, 1, "なんばんめ1", "EasyMode.StartMode", 2, 0},
        {16, 1, 3, "むずかしい1", "DifficultMode.StartMode", 4, 2},
        {4, 3, 2, "ふつう", "NomalMode.StartMode", 3, 1},
        {10, 1, 4, "ぶんしょう", "Difficult1Mode.StartMode", 5, 3},
        {15, 2, 3, "むずかしい1", "DifficultMode.StartMode", 4, 2},
        {15, 2, 4, "むずかしい2", "Difficult1Mode.StartMode", 5, 3},
        {1, 2, 1, "かきかた れんしゅう", "EasyMode.StartMode(1)", 2, 0},
        {1, 2, 10, "かきかた れんしゅう", "EasyMode.StartMode(10)", 2, 0},
        {3, 1, 2, "ふつう", "NomalMode.StartMode", 3, 1},
        {14, 1, 3, "むずかしい", "DifficultMode.StartMode", 4, 2},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.topic) + "_" + std::to_string(c.content) + " page " + std::to_string(c.page));
        FrameHarness h(c.topic, c.content);
        h.ClearAllLevels();
        h.Enter();
        h.MarkSounds();
        h.StartLevelOnPage(c.page);
        // Sliding to the page adds clicks of its own, one set per slide, so only the last sound is
        // compared.
        EXPECT_EQ(h.SoundsSinceMark().back(), "Raw/kira");
        EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), c.caption);
        EXPECT_EQ(ModeJournal(), (std::vector<std::string>{c.journal}));
        EXPECT_EQ(h.ScreenMode(), c.screenMode);
        EXPECT_FALSE(h.SceneLock());
        // Goes through all the panels, so a second panel left visible beside the right one fails
        // too.
        for (int i = 0; i < h.Object("Canvas").childCount(); ++i)
            EXPECT_EQ(Shown(h.ModePanel(i)), i == c.shownPanel) << "panel " << i;
    }
}

TEST(LevelSelectButtonsTest, LockedLevelIsRefusedWithAShakeThatDoesNotStack) {
    FrameHarness h(4, 2);
    h.Enter();
    h.Tap("NextButton");
    h.WaitAfterPress(0.7);
    eng::GameObject& lock = h.LockIcon(2);
    const eng::Vec3 lockScale = lock.transform().localScale();
    h.MarkSounds();
    h.Tap("StartButton");
    // Saved because the second tap moves the harness's last press, while the shake is timed from
    // the first.
    const double first = h.LastPress();
    // The refusal sounds with the press itself; it does not wait for the 0.2 s a successful press
    // takes.
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/warning"}));
    EXPECT_TRUE(eng::tween::IsTweening(lock));
    h.WaitUntil(first, 0.2);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_TRUE(ModeJournal().empty());
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Hidden(h.ModePanel(i))) << "panel " << i;
    EXPECT_FLOAT_EQ(h.Object("LevelSelectMenu").transform().position().y, 0.0f);

    h.WaitUntil(first, 0.3);
    h.MarkSounds();
    h.Tap("StartButton"); // 0.3 s after the first: the first shake still runs
    EXPECT_EQ(h.SoundsSinceMark(), (std::vector<std::string>{"Raw/warning"}));
    // The first shake ends at 0.5 s. One started by the second press at 0.3 s would still be
    // running now, so a still icon shows that the press gave a sound and no new shake.
    h.WaitUntil(first, 0.5 + kFrame);
    EXPECT_FALSE(eng::tween::IsTweening(lock)) << "no second shake was started";
    // Stacked shakes could leave the icon at a wrong size, so it must be back at the scale read
    // before the first press.
    EXPECT_EQ(lock.transform().localScale(), lockScale);
}

TEST(LevelSelectButtonsTest, PageOneAlwaysStartsAndTheKeyOfTheLevelBeforeDecides) {
    {
        FrameHarness h(11, 2);
        // An explicit 0 and not a missing key: page 1 must start whatever is stored for level 1.
        // In the second block the same key set to 1 opens page 2.
        h.app().prefs().SetInt("Menu11_2_1_Unlock", 0);
        h.Enter();
        h.StartLevelOnPage(1);
        EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"EasyMode.StartMode"}));
    }
    {
        FrameHarness h(11, 2);
        h.app().prefs().SetInt("Menu11_2_1_Unlock", 1);
        h.Enter();
        h.StartLevelOnPage(2);
        EXPECT_EQ(ModeJournal(), (std::vector<std::string>{"NomalMode.StartMode"}));
        EXPECT_EQ(h.Object("ModeNameText").GetComponent<eng::Text>()->text(), "ふつう");
    }
}

TEST(LevelSelectButtonsTest, LevelScreenButtonsDoNothingWhileTheMenuIsShown) {
    FrameHarness h(4, 2);
    h.Enter();
    // The menu covers the level screen: only a direct press can reach these buttons.
    for (const char* name : {"ModeModoruButton", "FreeDrawButton"}) {
        SCOPED_TRACE(name);
        h.MarkSounds();
        h.Object(name).GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
        // The press is accepted and animated as usual. It is the action at the end of the
        // animation that must find the menu open and do nothing, then release the press lock.
        EXPECT_TRUE(eng::tween::IsTweening(h.Object(name))) << "the press animation runs";
        h.app().Wait(0.25f);
        EXPECT_EQ(h.SoundsSinceMark(),
                  std::string(name) == "ModeModoruButton" ? std::vector<std::string>{"Raw/click2"}
                                                          : std::vector<std::string>{});
        EXPECT_EQ(h.ScreenMode(), 1);
        EXPECT_FALSE(h.SceneLock());
        EXPECT_FALSE(sansu::CLineList::Instance()->IsDrawing());
        EXPECT_FALSE(sansu::CExerciseLevelSelectMenuButtons::m_bIsAnimation);
    }
}

TEST(LevelSelectButtonsTest, ScratchPadButtonTogglesInALevelEvenUnderTheDialog) {
    FrameHarness h(4, 2);
    // Four stars are stored in advance, so a single right answer makes the fifth.
    h.app().prefs().SetInt(h.StarKey(1), 4);
    h.Enter();
    h.StartLevelOnPage(1);
    h.Tap("FreeDrawButton");
    h.WaitAfterPress(0.2);
    EXPECT_TRUE(sansu::CLineList::Instance()->IsDrawing());
    ASSERT_TRUE(h.Mode("EasyMode").AnswerRight()); // the fifth star opens the dialog
    ASSERT_TRUE(sansu::CCongratulationDialogManager::Instance()->m_bDialogShow);
    // Called directly, so that the check is about the button's own rules and not about what lies
    // over it while the dialog is open.
    h.Object("FreeDrawButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
    h.app().Wait(0.2f);
    EXPECT_FALSE(sansu::CLineList::Instance()->IsDrawing());
    h.Object("ModeModoruButton").GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
    h.app().Wait(0.2f);
    EXPECT_EQ(h.ScreenMode(), 1) << "the dialog does not hold the frame's buttons";
}

TEST(LevelSelectButtonsTest, PressesAreIgnoredWhileAStarFlies) {
    FrameHarness h(4, 2);
    h.Enter();
    h.StartLevelOnPage(1);
    ASSERT_TRUE(h.Mode("EasyMode").AnswerRight());
    h.MarkSounds();
    // The tap does reach the button, as Tap itself expects, but is dropped before the sound and
    // the animation. The 0.3 s below outlast the 0.2 s press, so a delayed return would show as
    // screen mode 1.
    h.Tap("ModeModoruButton");
    EXPECT_TRUE(h.SoundsSinceMark().empty());
    EXPECT_FALSE(eng::tween::IsTweening(h.Object("ModeModoruButton")));
    h.app().Wait(0.3f);
    EXPECT_EQ(h.ScreenMode(), 2);
}

TEST(LevelSelectButtonsTest, AButtonOfAnUnknownNameOnlyReleasesThePressLock) {
    FrameHarness h(4, 2);
    h.Enter();
    eng::GameObject& object = h.runtime().CreateObject("MysteryButton", &h.Object("LevelSelectMenu"));
    object.transform().SetSize({100, 100});
    object.transform().SetLocalPosition({0, -600, 0});
    object.AddComponent<eng::Image>();
    // Created under the class name of this scene's own buttons, so the object behaves like them in
    // all but its name, which is what selects the action.
    object.Attach(h.runtime().registry().Create("CMenu4_2ContentsSceneLevelSelectMenuButtons"), "");
    h.app().Frame();
    h.MarkSounds();
    h.Tap("MysteryButton");
    // The press takes the lock before the name is looked at. If the unknown name did not release
    // it after 0.2 s, no button of the menu would answer again.
    EXPECT_TRUE(sansu::CExerciseLevelSelectMenuButtons::m_bIsAnimation);
    h.WaitAfterPress(0.2);
    EXPECT_FALSE(sansu::CExerciseLevelSelectMenuButtons::m_bIsAnimation);
    EXPECT_TRUE(h.SoundsSinceMark().empty());
    EXPECT_EQ(h.ScreenMode(), 1);
    EXPECT_FALSE(h.Controller().IsLeaving());
}

TEST(LevelSelectButtonsTest, AfterModoruNoButtonAnswers) {
    FrameHarness h(4, 2);
    h.Enter();
    h.Tap("ModoruButton");
    h.WaitAfterPress(0.3);
    // Leaving keeps the press lock for good, where other presses have given it back. The flag is
    // static and outlives the scene, so the harness resets it when it is built.
    EXPECT_TRUE(sansu::CExerciseLevelSelectMenuButtons::m_bIsAnimation);
    h.MarkSounds();
    // Direct presses skip the hit test, so the silence comes from the press lock and not from a
    // cover that catches the taps.
    for (const char* name : {"NextButton", "StartButton", "ModoruButton"})
        h.Object(name).GetComponent<sansu::CExerciseLevelSelectMenuButtons>()->OnPress();
    EXPECT_TRUE(h.SoundsSinceMark().empty());
}

} // namespace
} // namespace frametest
