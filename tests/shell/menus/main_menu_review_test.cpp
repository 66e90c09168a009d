// The main menu's review request (ten cleared contents, at most once a day) and its
// new-app button and dialog.
#include <optional>
#include <string>

#include "engine/services/date_time.h"
#include "menu_fixture.h"
#include "shell/main_menu_scene_new_app_dialog.h"

namespace {

using menutest::JapanTicks;
using menutest::MenuTest;
using menutest::Prefs;

// The first `count` contents of the catalogue cleared.
Prefs Cleared(int count) {
    // In catalogue order and twelve long, so count may be 0 to 12; the tests need 9 and 10, either
    // side of the limit.
    static const char* kContents[] = {"Menu1_1", "Menu1_2", "Menu1_3", "Menu1_4", "Menu2_1", "Menu2_2",
                                      "Menu3_1", "Menu4_1", "Menu4_2", "Menu4_3", "Menu5_1", "Menu5_2"};
    Prefs prefs;
    // Sets just the content keys; the request counts cleared contents, so no level keys are
    // needed.
    for (int i = 0; i < count; ++i) prefs[std::string(kContents[i]) + "_Unlock"] = 1;
    return prefs;
}

class ReviewRequestTest : public MenuTest {
protected:
    void Visit(const Prefs& prefs, const std::map<std::string, std::string>& strings = {},
               int64_t now = JapanTicks(2026, 3, 2, 10, 0)) {
        // Open builds a new app with a new store, so nothing from an earlier Visit in the same
        // test carries over. Service settings such as SetOpenSucceeds must therefore be made after
        // it.
        Open("MainMenuScene", prefs, strings, now);
        app().Wait(1.0f);
    }
    // Enters the main menu again at the given local time in Japan.
    void VisitAgainAt(int64_t utcTicks) {
        // The clock moves before the scene loads, so the menu's entry already sees the new time.
        // 540 is the offset in minutes, UTC+9, matching JapanTicks. App and store stay, so earlier
        // answers still count.
        rt().clock().SetNow(utcTicks, 540);
        ASSERT_TRUE(rt().LoadSceneNow("MainMenuScene"));
        app().Wait(1.0f);
    }
    // The title is compared too, because the quit and reset questions use the same box.
    bool Asked() { return BoxOpen() && BoxTitle() == "レビューのお願い"; }
};

TEST_F(ReviewRequestTest, NineClearedContentsAskNothingTenAskAtOnce) {
    Visit(Cleared(9));
    EXPECT_FALSE(BoxOpen());
    Visit(Cleared(10));
    ASSERT_TRUE(Asked());
    EXPECT_EQ(BoxMessage(), "もしよろしければアプリの評価をお願いいたします。");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/YesButton"), "評価");
    EXPECT_EQ(TextAt("MessageBox/Window/Buttons/Pair/NoButton"), "また今度");
}

TEST_F(ReviewRequestTest, AgreeingOpensTheStorePageAndEndsTheRequests) {
    Visit(Cleared(10));
    ASSERT_TRUE(Asked());
    Answer(true);
    EXPECT_EQ(app().app().OpenedUrls(), std::vector<std::string>{"market://details?id=" SANSU_APP_ID});
    EXPECT_EQ(Pref("ReviewOnegaiOK"), 1);
    // A week is far beyond the 24 hours, so it is the stored agreement that keeps the box away
    // here, not the waiting time.
    VisitAgainAt(JapanTicks(2026, 3, 9, 10, 0));
    EXPECT_FALSE(BoxOpen());
}

TEST_F(ReviewRequestTest, AStorePageThatDoesNotOpenAsksAgainNextTime) {
    Visit(Cleared(10));
    app().app().SetOpenSucceeds(false);
    Answer(true);
    EXPECT_FALSE(prefs().HasKey("ReviewOnegaiOK"));
    EXPECT_FALSE(prefs().HasKey("ReviewOnegaiTime"));
    EXPECT_TRUE(app().LogContains("did not open"));
    // Five minutes on would be too early had an answer time been stored, so being asked shows that
    // the failed attempt left no trace.
    VisitAgainAt(JapanTicks(2026, 3, 2, 10, 5));
    EXPECT_TRUE(Asked());
}

TEST_F(ReviewRequestTest, OnADesktopBothStorePagesOpenOnTheWeb) {
    Visit(Cleared(10));
    app().app().SetOpensOnlyWebLinks(true);
    ASSERT_TRUE(Asked());
    app().Wait(0.3f); // the box has grown in and closes on the answer
    Answer(true);
    EXPECT_EQ(Pref("ReviewOnegaiOK"), 1);
    ASSERT_TRUE(Press("NewAppDownButton"));
    app().Wait(0.6f);
    ASSERT_TRUE(Press("AppDownLoadButton"));
    // In the order of the taps: the review page first, then the new app's page.
    EXPECT_EQ(app().app().OpenedUrls(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=" SANSU_APP_ID,
                                        "https://play.google.com/store/apps/details?id=" SANSU_NEW_APP_ID}));
    EXPECT_EQ(Pref("NewAppDownLoaded"), 1);
}

TEST_F(ReviewRequestTest, LaterAsksAgainTwentyFourHoursOnAtTheEarliest) {
    Visit(Cleared(10), {}, JapanTicks(2026, 3, 2, 10, 0));
    ASSERT_TRUE(Asked());
    Answer(false);
    const std::string stored = prefs().GetString("ReviewOnegaiTime");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.front(), '-'); // the local-time form
    // The wall clock runs with the frames: the answer came a second or two after 10:00.
    const std::optional<int64_t> answered = eng::DecodeDateTimeTicks(stored);
    ASSERT_TRUE(answered.has_value());
    EXPECT_GE(*answered, JapanTicks(2026, 3, 2, 10, 0));
    EXPECT_LT(*answered, JapanTicks(2026, 3, 2, 10, 0) + 5 * eng::kTicksPerSecond);
    VisitAgainAt(JapanTicks(2026, 3, 2, 18, 0));
    EXPECT_FALSE(BoxOpen());
    // 23 hours 59 minutes after the first visit: still inside the day.
    VisitAgainAt(JapanTicks(2026, 3, 3, 9, 59));
    EXPECT_FALSE(BoxOpen());
    // The answer was at most 5 s after 10:00, as checked above, so the same 5 s here make sure
    // that 24 full hours have passed.
    VisitAgainAt(JapanTicks(2026, 3, 3, 10, 0) + 5 * eng::kTicksPerSecond);
    EXPECT_TRUE(Asked());
}

TEST_F(ReviewRequestTest, UnreadableOrFutureAnswerTimes) {
    Visit(Cleared(10), {{"ReviewOnegaiTime", "not a time"}});
    EXPECT_TRUE(Asked()); // counts as never answered
    EXPECT_TRUE(app().LogContains("ReviewOnegaiTime"));
    // A day after the visit, so the time since the answer is minus 24 hours, which is less than
    // the 24 needed.
    const std::string tomorrow = eng::EncodeLocalDateTime({JapanTicks(2026, 3, 3, 10, 0), 540});
    Visit(Cleared(10), {{"ReviewOnegaiTime", tomorrow}});
    EXPECT_FALSE(BoxOpen());
}

TEST_F(ReviewRequestTest, BackKeyClosesTheRequestWithoutStoring) {
    Visit(Cleared(10));
    ASSERT_TRUE(Asked());
    app().Wait(0.3f); // the box ignores closing while it still grows in
    app().Back();
    app().Wait(0.5f);
    EXPECT_FALSE(BoxOpen());
    EXPECT_FALSE(prefs().HasKey("ReviewOnegaiOK"));
    EXPECT_FALSE(prefs().HasKey("ReviewOnegaiTime"));
    // Half an hour later the box returns, since closing it with the back key did not start the
    // 24-hour wait.
    VisitAgainAt(JapanTicks(2026, 3, 2, 10, 30));
    EXPECT_TRUE(Asked());
}

class MainMenuNewAppTest : public MenuTest {
protected:
    sansu::CMainMenuSceneNewAppDialog* Dialog() {
        return Obj("NewAppDialog")->GetComponent<sansu::CMainMenuSceneNewAppDialog>();
    }
    void OpenDialog() {
        ASSERT_TRUE(Press("NewAppDownButton"));
        app().Wait(0.6f);
        ASSERT_TRUE(Dialog()->m_bOpen);
        // Shown looks at an object's own scale and not at its parents', so the three parts are
        // checked one by one.
        for (int part = 0; part < 3; ++part) ASSERT_TRUE(Shown("NewAppDialog/#" + std::to_string(part)));
    }
    void Revisit() {
        // Loads the scene again in the same app, so the button's state has to come from the store
        // and not from objects left over.
        ASSERT_TRUE(rt().LoadSceneNow("MainMenuScene"));
        app().Wait(1.2f);
    }
};

TEST_F(MainMenuNewAppTest, ButtonShowsAfterTheEntryUntilTheStorePageWasOpened) {
    Open("MainMenuScene");
    EXPECT_FALSE(Shown("NewAppDownButton"));
    app().Wait(1.2f);
    ASSERT_TRUE(Shown("NewAppDownButton"));
    OpenDialog();
    ASSERT_TRUE(Press("AppDownLoadYameruButton"));
    app().Wait(0.3f);
    EXPECT_FALSE(Dialog()->m_bOpen);
    EXPECT_FALSE(Shown("NewAppDialog"));
    EXPECT_TRUE(app().app().OpenedUrls().empty());
    Revisit();
    EXPECT_TRUE(Shown("NewAppDownButton"));

    OpenDialog();
    ASSERT_TRUE(Press("AppDownLoadButton"));
    app().Wait(0.3f);
    EXPECT_EQ(app().app().OpenedUrls(), std::vector<std::string>{"market://details?id=" SANSU_NEW_APP_ID});
    EXPECT_EQ(Pref("NewAppDownLoaded"), 1);
    EXPECT_FALSE(Dialog()->m_bOpen);
    EXPECT_FALSE(Shown("NewAppDownButton"));
    Revisit();
    EXPECT_FALSE(Shown("NewAppDownButton"));
}

TEST_F(MainMenuNewAppTest, AStorePageThatDoesNotOpenKeepsTheButton) {
    // Stored as 0 and not left out: 0 counts as not yet opened, and the check below can see that
    // it was not overwritten.
    Open("MainMenuScene", {{"NewAppDownLoaded", 0}});
    app().Wait(1.2f);
    app().app().SetOpenSucceeds(false);
    OpenDialog();
    ASSERT_TRUE(Press("AppDownLoadButton"));
    app().Wait(0.3f);
    EXPECT_EQ(Pref("NewAppDownLoaded"), 0);
    EXPECT_TRUE(Shown("NewAppDownButton"));
    // The dialog closes even though the page failed to open; what stays is the button, for another
    // try.
    EXPECT_FALSE(Dialog()->m_bOpen);
    EXPECT_TRUE(app().LogContains("did not open"));
}

TEST_F(MainMenuNewAppTest, AnyOtherStoredValueCountsAsOpened) {
    // Just an absent key or 0 keeps the button; 3 stands for other values.
    Open("MainMenuScene", {{"NewAppDownLoaded", 3}});
    app().Wait(1.2f);
    EXPECT_FALSE(Shown("NewAppDownButton"));
}

} // namespace
