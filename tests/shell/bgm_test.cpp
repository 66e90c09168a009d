/*
 * Checks the background music player: which track it picks, how its volume fades and when it
 * stops. The first call to Instance creates the player, and later calls return the same one, so
 * the fixture needs no scene. A test selects a clip, fades in, lets simulated time pass and then
 * fades out, reading volume and state from the audio source and the starts from the app's record
 * of plays. m_Volume keeps the target of the last fade-in, which is where a fade-out begins.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "shell/bgm_maneger.h"
#include "tests/shell/shell_fixture.h"

namespace {

using eng::AudioEvent;
using sansu::CBGMManeger;

class BGMTest : public ::testing::Test {
protected:
    BGMTest() : app(shelltest::OptionsFor(assets)) {}
    CBGMManeger& Player() { return *CBGMManeger::Instance(); }
    eng::AudioSource& Source() { return *Player().gameObject().GetComponent<eng::AudioSource>(); }
    bool Playing() { return Source().isPlaying(); }

    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(BGMTest, InstanceMakesOnePersistentLoopingPlayer) {
    CBGMManeger* player = CBGMManeger::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "BGMManager");
    EXPECT_TRUE(player->gameObject().IsPersistent());
    EXPECT_EQ(CBGMManeger::Instance(), player);
    EXPECT_TRUE(Source().loop());
    EXPECT_FALSE(Source().playOnAwake());
    EXPECT_FLOAT_EQ(player->m_Volume, 0.0f);
    EXPECT_FALSE(Playing());
}

TEST_F(BGMTest, SetClipChoosesMenuOrExerciseMusic) {
    // Only 1 selects the first track; any other number tried here, 0 and 3 included, falls to the
    // second.
    const std::pair<int, const char*> cases[] = {{1, "Raw/bgm1"}, {2, "Raw/bgm2"}, {0, "Raw/bgm2"}, {3, "Raw/bgm2"}};
    for (const auto& [number, clip] : cases) {
        Player().SetClip(number);
        ASSERT_TRUE(Source().clip());
        EXPECT_EQ(Source().clip()->resourcePath, clip) << number;
    }
    EXPECT_TRUE(app.audio().Plays().empty()); // selecting does not play
}

// Playing starts at once at volume 0. In-quad squares the elapsed fraction, so half the time gives
// 0.5 * 0.5 = 0.25 of the target, 0.05. The wide tolerance there allows for whole frames.
TEST_F(BGMTest, FadeInRisesFromZeroWithInQuad) {
    Player().SetClip(1);
    Player().PlayFadeIn(0.2f, 1.0f);
    ASSERT_EQ(app.audio().Plays().size(), 1u);
    EXPECT_EQ(app.audio().Plays()[0].clip, "Raw/bgm1");
    EXPECT_TRUE(app.audio().Plays()[0].loop);
    EXPECT_FLOAT_EQ(Source().volume(), 0.0f);
    app.Wait(0.5f);
    EXPECT_NEAR(Source().volume(), 0.2f * 0.25f, 0.01f); // in-quad at half time
    app.Wait(0.5f);
    EXPECT_NEAR(Source().volume(), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(Player().m_Volume, 0.2f);
    EXPECT_TRUE(Playing());
}

// After 0.2 s of 0.7 the fade-in has only reached about 0.016. The fade-out still starts from the
// target 0.2, so the volume jumps up first.
TEST_F(BGMTest, FadeOutFallsFromTheLastTargetThenStops) {
    Player().SetClip(2);
    Player().PlayFadeIn(0.2f, 0.7f);
    app.Wait(0.2f);
    Player().VolumeFadeOut(1.0f);
    EXPECT_FLOAT_EQ(Source().volume(), 0.2f); // set at once, mid fade-in
    // Stops one frame short of the full second, to pin the end of the fade to the very next frame.
    app.Wait(1.0f - shelltest::kFrame);
    EXPECT_TRUE(Playing());
    app.Frame();
    EXPECT_FALSE(Playing());
    EXPECT_FLOAT_EQ(Source().volume(), 0.0f);
}

// The second call does not have to wait for the first: the music is off after 0.4 s. The further
// second goes past the end of the longer fade, which must not bring the sound back.
TEST_F(BGMTest, TwoFadeOutsTheShorterStops) {
    Player().SetClip(1);
    Player().PlayFadeIn(0.2f, 1.0f);
    app.Wait(1.5f);
    Player().VolumeFadeOut(1.0f);
    Player().VolumeFadeOut(0.4f);
    app.Wait(0.4f);
    EXPECT_FALSE(Playing());
    app.Wait(1.0f);
    EXPECT_FALSE(Playing());
}

TEST_F(BGMTest, FadeOutBeforeAnyFadeInIsSilent) {
    Player().VolumeFadeOut(1.0f);
    app.Wait(1.5f);
    EXPECT_TRUE(app.audio().Plays().empty());
    EXPECT_FALSE(Playing());
}

// The player is persistent, so the load halfway through the fade neither stops the music nor halts
// the fade. 0.5 s before and 0.6 s after add up to more than the 1 s it takes.
TEST_F(BGMTest, MusicAndItsFadeSurviveASceneLoad) {
    assets.WriteScene("Next", shelltest::SceneWith(""));
    Player().SetClip(2);
    Player().PlayFadeIn(0.2f, 0.7f);
    app.Wait(1.0f);
    Player().VolumeFadeOut(1.0f);
    app.Wait(0.5f);
    ASSERT_TRUE(app.LoadScene("Next"));
    EXPECT_TRUE(Playing());
    app.Wait(0.6f);
    EXPECT_FALSE(Playing());
    // The next scene starts the track again from its beginning.
    Player().PlayFadeIn(0.2f, 0.7f);
    EXPECT_EQ(app.audio().Plays().size(), 2u);
}

} // namespace
