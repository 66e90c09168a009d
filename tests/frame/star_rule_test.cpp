// The star rule as a table: the stored count before a right answer, and what the answer
// stores, writes, shows and locks.
#include "frame/frame_fixture.h"

#include <climits>

#include "engine/ui/text.h"

namespace frametest {
namespace {

// One step of the headless app's clock, used to look at the scene lock one frame before it is due
// to open.
constexpr double kFrame = eng::HeadlessApp::kFrame;

// What a right answer sets off. It also fixes the expected sound and lock: a flight plays Raw/kira
// and holds the scene lock, the dialog plays Raw/next_stage without that lock, and otherwise there
// is neither sound nor lock.
enum class Shows { Flight, Dialog, Nothing };

struct StarCase {
    const char* what;
    int level;
    // Absent is not the same as negative: -3 is really written to the prefs, while -100 skips the
    // write.
    int storedBefore; // -100: absent
    int storedAfter;
    // False means the key keeps the value it had before the answer, whatever that was.
    bool levelKeyWritten;
    bool contentKeyWritten;
    Shows shows;
};

// Counts the stars at full size. The comparison with 1.0f is exact, so a star still growing or
// shrinking is left out. The star row must exist, as the pointer is not checked.
int StarsShown() {
    auto* stars = sansu::CStarUnlockManager::Instance();
    int shown = 0;
    for (int i = 0; i < 5; ++i)
        if (stars->gameObject().Child(i)->Child(0)->transform().localScale().x == 1.0f) ++shown;
    return shown;
}

TEST(StarRuleTest, Table) {
    const StarCase cases[] = {
        {"first star of a fresh level", 1, -100, 1, false, false, Shows::Flight},
        {"fourth star", 1, 3, 4, false, false, Shows::Flight},
        {"fifth star of level 1 clears level and content", 1, 4, 5, true, true, Shows::Dialog},
        {"fifth star of level 2 clears the level only", 2, 4, 5, true, false, Shows::Dialog},
        {"sixth star only counts", 1, 5, 6, false, false, Shows::Nothing},
        {"a level cleared long ago goes on counting", 3, 9, 10, false, false, Shows::Nothing},
        {"a negative stored count counts from 0", 1, -3, 1, false, false, Shows::Flight},
        {"a count at the top of the int range stays there", 2, INT_MAX, INT_MAX, false, false, Shows::Nothing},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.what);
        FrameHarness h(4, 2);
        // Stored before the scene is entered, so the level starts with this count already in
        // place.
        if (c.storedBefore != -100) h.app().prefs().SetInt(h.StarKey(c.level), c.storedBefore);
        // Clears the levels below the tested one: levels 1 and 2 for a case on level 3, none for
        // level 1.
        for (int level = 1; level < c.level; ++level) h.ClearLevel(level);
        h.Enter();
        h.StartLevelOnPage(c.level);
        const std::string levelKey = h.LevelKey(c.level);
        const int levelKeyBefore = h.Pref(levelKey);
        // Marked after the level start, so the sounds of entering and starting do not count as the
        // answer's.
        h.MarkSounds();

        ASSERT_TRUE(h.Mode(std::string(h.row().Level(c.level)->modeObject)).AnswerRight());
        const double answered = h.Time();
        EXPECT_EQ(h.Pref(h.StarKey(c.level)), c.storedAfter) << "stored at once";
        EXPECT_EQ(h.Pref(levelKey), c.levelKeyWritten ? 1 : levelKeyBefore);
        EXPECT_EQ(h.Pref("Menu4_2_Unlock"), c.contentKeyWritten ? 1 : -1);
        auto* dialog = sansu::CCongratulationDialogManager::Instance();
        EXPECT_EQ(dialog->m_bDialogShow, c.shows == Shows::Dialog);
        EXPECT_EQ(h.SceneLock(), c.shows == Shows::Flight);

        std::vector<std::string> expectedSounds;
        if (c.shows == Shows::Flight) expectedSounds = {"Raw/kira"};
        if (c.shows == Shows::Dialog) expectedSounds = {"Raw/next_stage"};
        EXPECT_EQ(h.SoundsSinceMark(), expectedSounds);

        if (c.shows == Shows::Flight) {
            // Looking one frame before 1.3 s and again at 1.3 s pins the end of the lock to a
            // single frame.
            h.WaitUntil(answered, 1.3 - kFrame);
            EXPECT_TRUE(h.SceneLock());
            h.WaitUntil(answered, 1.3);
            EXPECT_FALSE(h.SceneLock());
            // Counted only after the landing: a stored 3 becomes 4, and four stars are at full
            // size.
            EXPECT_EQ(StarsShown(), c.storedAfter);
        }
        if (c.shows == Shows::Dialog) {
            EXPECT_EQ(StarsShown(), 5) << "all five at once, the fifth does not fly";
            const auto* message = dialog->gameObject().ResolvePath("#1/#1")->GetComponent<eng::Text>();
            EXPECT_EQ(message->text(), h.row().Level(c.level)->starRuleText);
        }
        // The count may pass five but the row does not: a stored 9 becomes 10 and five stars show.
        if (c.shows == Shows::Nothing) {
            EXPECT_EQ(StarsShown(), 5);
        }
    }
}

// Starts from four stored stars so that a single answer opens the dialog. The text goes straight
// to the star rule instead of coming from the scene's row, which shows that the rule passes on
// what it is given.
TEST(StarRuleTest, TheDialogShowsWhateverTextItIsGiven) {
    FrameHarness h(4, 2);
    h.app().prefs().SetInt(h.StarKey(1), 4);
    h.Enter();
    h.StartLevelOnPage(1);
    h.Mode("EasyMode").AnswerRightIgnoringLocks("ほかの ことば");
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    EXPECT_EQ(dialog->gameObject().ResolvePath("#1/#1")->GetComponent<eng::Text>()->text(), "ほかの ことば");
}

TEST(StarRuleTest, FiveRightAnswersClearTheLastLevelWithItsText) {
    FrameHarness h(4, 2);
    h.ClearLevel(1);
    h.ClearLevel(2);
    h.Enter();
    h.StartLevelOnPage(3);
    StandInMode& mode = h.Mode("DifficultMode");
    for (int answer = 1; answer <= 4; ++answer) {
        ASSERT_TRUE(mode.AnswerRight());
        // The refusal comes from the scene lock, before the star rule is called, so this second
        // try adds no star and the loop ends at exactly four.
        EXPECT_FALSE(mode.AnswerRight()) << "no answer is taken while a star flies";
        h.app().Wait(1.3f);
    }
    ASSERT_TRUE(mode.AnswerRight());
    EXPECT_EQ(h.Pref("Menu4_2_3_Unlock"), 1);
    // Clearing the last level leaves the content key absent; in the table above that key is
    // written with the fifth star of level 1.
    EXPECT_EQ(h.Pref("Menu4_2_Unlock"), -1);
    auto* dialog = sansu::CCongratulationDialogManager::Instance();
    EXPECT_EQ(dialog->gameObject().ResolvePath("#1/#1")->GetComponent<eng::Text>()->text(), "すべてクリアーしました。");
    EXPECT_FALSE(mode.AnswerRight()) << "the open dialog holds the mode";
}

// A star's flight normally ends by freeing the lock. With no row there is no flight, so a lock
// taken for it would stay on and every later answer would be refused.
TEST(StarRuleTest, WithoutAStarRowTheSceneIsNotLockedForGood) {
    FrameHarness h(4, 2);
    h.Enter();
    h.StartLevelOnPage(1);
    eng::GameObject* row = &sansu::CStarUnlockManager::Instance()->gameObject();
    h.runtime().Destroy(*row);
    // Lets a frame pass so that the row is gone before the answer looks for it.
    h.app().Frame();
    ASSERT_TRUE(h.Mode("EasyMode").AnswerRight());
    // The count is stored even though no star can be shown.
    EXPECT_EQ(h.Pref(h.StarKey(1)), 1);
    EXPECT_FALSE(h.SceneLock());
    EXPECT_TRUE(h.app().LogContains("CStarUnlockManager - Instance error"));
}

} // namespace
} // namespace frametest
