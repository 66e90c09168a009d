/*
 * Exercises the row of unlockable stars in a headless app: setting how many are shown, flying one
 * in, and coping with bad numbers or missing objects. Load has to come before Row(), Star() or
 * Sparkle(), since these look the row up in the running scene. A star counts as shown or hidden by
 * its local scale, and the flight is checked frame by frame against a fixed timetable.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/tween.h"
#include "engine/ui/particle_system.h"
#include "shell/star_unlock_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using sansu::CStarUnlockManager;

class StarRowTest : public ::testing::Test {
protected:
    StarRowTest() : app(shelltest::OptionsFor(assets)) {
        // One scene holds the row and the other has none, for the test of a missing row.
        assets.WriteScene("Stars", shelltest::SceneWith(R"({"template": "Prefabs/StarRow"})"));
        assets.WriteScene("NoStars", shelltest::SceneWith(""));
    }
    // Runs one frame after loading, so the tests start from a scene that has already been updated
    // once. It returns void because ASSERT_TRUE cannot be used in a function that returns a value.
    void Load(const char* scene) {
        ASSERT_TRUE(app.LoadScene(scene));
        app.Frame();
    }
    CStarUnlockManager& Row() { return *CStarUnlockManager::Instance(); }
    // Children 0 to 4 of the row are the slots, each with its star as first child, and child 5
    // holds the sparkles. Reordering the template's children breaks these helpers.
    eng::GameObject& Star(int slot) { return *Row().gameObject().Child(slot)->Child(0); }
    eng::GameObject& Sparkle() { return *Row().gameObject().Child(5); }
    // Both checks compare exactly, so a star in the middle of its flight is neither shown nor
    // hidden.
    bool Shown(int slot) { return Star(slot).transform().localScale() == eng::Vec3::One(); }
    bool Hidden(int slot) { return Star(slot).transform().localScale() == eng::Vec3{0, 0, 0}; }

    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(StarRowTest, SetUnlockStarShowsTheFirstSlots) {
    Load("Stars");
    // The counts rise and fall so that stars are both turned on and turned off again. 7 must show
    // all five and -2 none.
    for (int count : {0, 3, 5, 1, 0, 7, -2}) {
        Row().SetUnlockStar(count);
        for (int slot = 0; slot < 5; ++slot) {
            if (slot < count) EXPECT_TRUE(Shown(slot)) << count << " stars, slot " << slot;
            else EXPECT_TRUE(Hidden(slot)) << count << " stars, slot " << slot;
        }
    }
}

TEST_F(StarRowTest, FlightCallsBackOnceAfterOnePointThreeSeconds) {
    Load("Stars");
    Row().SetUnlockStar(0);
    int calls = 0;
    Row().PlayUnlockAnimation(1, [&] { ++calls; });
    eng::GameObject& star = Star(0);
    // The star's position is relative to its slot, so minus the slot's x puts it at the row's
    // origin. A slot at x = -200 would start its star at +200.
    const float slotX = star.parent()->transform().localPosition().x;
    EXPECT_EQ(star.transform().localPosition(), (eng::Vec3{-slotX, -550, 1}));
    // It starts at the row's horizontal origin.
    EXPECT_NEAR(star.transform().position().x, Row().transform().position().x, 1e-3f);
    EXPECT_EQ(Sparkle().transform().localScale(), eng::Vec3::One());
    EXPECT_EQ(Sparkle().transform().localPosition(), (eng::Vec3{0, -550, 600}));
    EXPECT_TRUE(Sparkle().GetComponent<eng::ParticleSystem>()->isPlaying());

    app.Wait(0.5f);
    EXPECT_NEAR(star.transform().localScale().x, 10.0f, 1e-3f);
    // Stops one frame short of 1.2 s (0.5 + 0.7), to prove that the sparkles are not put away
    // early.
    app.Wait(0.7f - shelltest::kFrame);
    EXPECT_NE(Sparkle().transform().localScale(), (eng::Vec3{0, 0, 0}));
    app.Frame(); // 1.2 s: the sparkles are put away
    EXPECT_EQ(Sparkle().transform().localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_FALSE(Sparkle().GetComponent<eng::ParticleSystem>()->isPlaying());
    EXPECT_EQ(star.transform().localPosition(), (eng::Vec3{0, 0, 0}));
    // Again one frame short, this time of 1.3 s, where the callback is due.
    app.Wait(0.1f - shelltest::kFrame);
    EXPECT_EQ(calls, 0);
    app.Frame(); // 1.3 s
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Shown(0));
    // The spin goes on to 1.6 s, then the star is upright and nothing is left running.
    EXPECT_TRUE(eng::tween::IsTweening(star));
    app.Wait(0.3f);
    EXPECT_FALSE(eng::tween::IsTweening(star));
    EXPECT_NEAR(star.transform().localRotationZ(), 0.0f, 1e-3f);
    // An extra second shows that the callback does not fire again.
    app.Wait(1.0f);
    EXPECT_EQ(calls, 1);
}

// The row is not reset between flights, so after flight n the slots 0 to n - 1 must all be shown.
// Each flight starts 1.3 s after the last, while the previous star is still spinning until 1.6 s,
// so this also covers the overlap.
TEST_F(StarRowTest, EachSlotFliesIntoItsOwnPlace) {
    Load("Stars");
    Row().SetUnlockStar(0);
    for (int n = 1; n <= 4; ++n) {
        int calls = 0;
        Row().PlayUnlockAnimation(n, [&] { ++calls; });
        app.Wait(1.3f);
        EXPECT_EQ(calls, 1) << "star " << n;
        for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Shown(slot), slot < n) << "star " << n << ", slot " << slot;
    }
}

// The first flight is left to finish, then the star is hidden and flown again. At 0.8 s the angle
// must be well away from upright, which reads as 0 or 360, so the bounds are 10 and 350.
TEST_F(StarRowTest, ASlotThatFliesAgainSpinsAgain) {
    Load("Stars");
    Row().PlayUnlockAnimation(2, nullptr);
    app.Wait(2.0f);
    Row().SetUnlockStar(0);
    Row().PlayUnlockAnimation(2, nullptr);
    app.Wait(0.8f);
    const float angle = Star(1).transform().localRotationZ();
    EXPECT_GT(angle, 10.0f);
    EXPECT_LT(angle, 350.0f);
}

// Star numbers start at 1 and end at 5. Anything else must start no tween, leave the sparkles
// hidden, keep the two stars already shown and never call back.
TEST_F(StarRowTest, NumbersOutsideTheRowDoNothing) {
    Load("Stars");
    Row().SetUnlockStar(2);
    for (int n : {0, 6, -1}) {
        int calls = 0;
        Row().PlayUnlockAnimation(n, [&] { ++calls; });
        app.Wait(1.5f);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_TRUE(eng::tween::PlayingTweens().empty());
    EXPECT_EQ(Sparkle().transform().localScale(), (eng::Vec3{0, 0, 0}));
    EXPECT_TRUE(Shown(0) && Shown(1) && Hidden(2));
}

TEST_F(StarRowTest, MissingRowLogsEveryTimeAndGivesNothing) {
    Load("NoStars");
    EXPECT_EQ(CStarUnlockManager::Instance(), nullptr);
    EXPECT_EQ(CStarUnlockManager::Instance(), nullptr);
    EXPECT_EQ(app.log()->Count("CStarUnlockManager - Instance error"), 2);
}

// The row component exists but has no children. The logged path #0/#0 means the first child of the
// first slot, and the callback must stay uncalled.
TEST_F(StarRowTest, RowWithoutSlotsLogsInsteadOfCrashing) {
    assets.WriteScene("Bare", R"({"objects": [{"name": "Row", "components": [{"type": "CStarUnlockManager"}]}]})");
    Load("Bare");
    Row().SetUnlockStar(3);
    int calls = 0;
    Row().PlayUnlockAnimation(1, [&] { ++calls; });
    app.Wait(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(app.LogContains("has no star at #0/#0"));
}

} // namespace
