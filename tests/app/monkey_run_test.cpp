/*
 * Runs the monkey over the app and checks its verdict: a short run from a fixed seed must pass,
 * and a run over contradictory saved progress must fail.
 */
#include <gtest/gtest.h>

#include "app/monkey/monkey_run.h"
#include "engine/prefs/pref_store.h"
#include "shell/progress_keys.h"
#include "support/fixture_assets.h"

namespace {

TEST(MonkeyRun, ShortSoakOverTheRealScenesBreaksNoRule) {
    sansu::MonkeyOptions options;
    options.frames = 600;
    options.seed = 7;
    const sansu::MonkeyResult result = sansu::RunMonkey(options);
    EXPECT_TRUE(result.ok) << "frame " << result.frame << ": " << result.message;
    EXPECT_GE(result.scenesVisited, 1);
}

TEST(MonkeyRun, ReportsTheBrokenRuleWithItsFrame) {
    testsupport::TempDir data;
    {
        // This scope ends the test's hold on the store before RunMonkey uses the same directory.
        auto store = eng::PrefStore::Open(eng::PrefFileIn(data.Path()));
        store->SetInt(sansu::LevelClearedKey(5, 1, 2), 1); // cleared with no stars stored
    }
    sansu::MonkeyOptions options;
    options.frames = 50;
    options.dataDir = data.Path();
    const sansu::MonkeyResult result = sansu::RunMonkey(options);
    EXPECT_FALSE(result.ok);
    // The contradiction is there from the start, so the first frame must already report it.
    EXPECT_EQ(result.frame, 1);
    EXPECT_NE(result.message.find("Menu5_1_2_Unlock"), std::string::npos) << result.message;
}

} // namespace
