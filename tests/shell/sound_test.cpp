/*
 * Drives the sound player inside a headless app and compares the audio events the app records with
 * the clips, sources, volumes and start times expected. Sound effects belong on the first audio
 * source of the player's object and spoken numbers on the second, so most checks filter the
 * recorded plays by source. A spoken number may be a chain of clips with delays between them, and
 * the later ones appear only after the test has moved time on with Wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "shell/sound_maneger.h"
#include "tests/shell/shell_fixture.h"

namespace {

using eng::AudioEvent;
using sansu::CSoundManeger;

struct Spoken {
    double at; // seconds after the call
    std::string clip;
};

class SoundTest : public ::testing::Test {
protected:
    // The assets folder is handed over while the members are being built, which works because
    // assets is declared, and so constructed, before app.
    SoundTest() : app(shelltest::OptionsFor(assets)) {}

    // Dereferences without a check, so it suits tests where Instance() is sure to return a player.
    CSoundManeger& Player() { return *CSoundManeger::Instance(); }
    // The index is the order of the AudioSource components on the object: 0 for effects, 1 for
    // numbers. Swapping them in a scene or in the player would break nearly every test here.
    eng::SourceId EffectsSource() { return Sources()[0]->Id(); }
    eng::SourceId NumberSource() { return Sources()[1]->Id(); }
    std::vector<eng::AudioSource*> Sources() {
        return Player().gameObject().GetComponents<eng::AudioSource>();
    }
    // Keeps the order in which the plays were recorded, so callers can compare the result index by
    // index with a list of expected clips.
    std::vector<AudioEvent> PlaysOn(eng::SourceId source) {
        std::vector<AudioEvent> out;
        for (const auto& e : app.audio().Plays())
            if (e.source == source) out.push_back(e);
        return out;
    }

    // Keep this order: app is destroyed first and the folder it was given goes after it.
    shelltest::ShellAssets assets;
    eng::HeadlessApp app;
};

TEST_F(SoundTest, InstanceMakesOnePersistentPlayerWithTwoQuietSources) {
    CSoundManeger* player = CSoundManeger::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "SoundManager");
    EXPECT_TRUE(player->gameObject().IsPersistent());
    // A second call has to hand back the same object rather than make another.
    EXPECT_EQ(CSoundManeger::Instance(), player);
    ASSERT_EQ(Sources().size(), 2u);
    for (auto* source : Sources()) {
        EXPECT_FALSE(source->playOnAwake());
        EXPECT_FALSE(source->loop());
    }
}

TEST_F(SoundTest, SpokenNumbersFollowTheirTimetable) {
    // Each row gives a number and its clips, with start times counted from the call. The delay
    // depends on the clip before: a unit follows Raw/10_1 after 0.62 s but Raw/30 after 0.8 s.
    // Delays add up, so 115 says Raw/100 at 0, Raw/10_1 at 0.5 and Raw/5 at 0.5 + 0.62 = 1.12 s.
    // The row for -1 expects silence.
    const std::vector<std::pair<int, std::vector<Spoken>>> table = {
        {0, {{0, "Raw/0"}}},
        {7, {{0, "Raw/7"}}},
        {10, {{0, "Raw/10"}}},
        {11, {{0, "Raw/10_1"}, {0.62, "Raw/1"}}},
        {15, {{0, "Raw/10_1"}, {0.62, "Raw/5"}}},
        {20, {{0, "Raw/20"}}},
        {23, {{0, "Raw/20_1"}, {0.7, "Raw/3"}}},
        {35, {{0, "Raw/30"}, {0.8, "Raw/5"}}},
        {40, {{0, "Raw/40"}}},
        {44, {{0, "Raw/40"}, {0.75, "Raw/4"}}},
        {57, {{0, "Raw/50_1"}, {0.7, "Raw/7"}}},
        {62, {{0, "Raw/60_1"}, {0.8, "Raw/2"}}},
        {78, {{0, "Raw/70"}, {0.7, "Raw/8"}}},
        {81, {{0, "Raw/80_1"}, {0.8, "Raw/1"}}},
        {99, {{0, "Raw/90"}, {0.8, "Raw/9"}}},
        {100, {{0, "Raw/100"}}},
        {115, {{0, "Raw/100"}, {0.5, "Raw/10_1"}, {1.12, "Raw/5"}}},
        {120, {{0, "Raw/100"}, {0.5, "Raw/20"}}},
        {199, {{0, "Raw/100"}, {0.5, "Raw/90"}, {1.3, "Raw/9"}}},
        {-1, {}},
    };
    for (const auto& [number, expected] : table) {
        SCOPED_TRACE("PlaySound(" + std::to_string(number) + ")");
        // Without this, the plays of the earlier rows would be counted for this number too.
        app.audio().ClearEvents();
        const double start = app.Time();
        Player().PlaySound(number);
        // Longer than the latest start in the table, 1.3 s for 199, so no clip is still pending
        // when the next row begins.
        app.Wait(2.0f);
        const auto plays = PlaysOn(NumberSource());
        // Has to be fatal, because the loop below uses the index of plays for expected as well.
        ASSERT_EQ(plays.size(), expected.size());
        for (size_t i = 0; i < plays.size(); ++i) {
            EXPECT_EQ(plays[i].clip, expected[i].clip);
            EXPECT_EQ(plays[i].kind, AudioEvent::Kind::PlayOneShot);
            // Delayed calls land on the first frame at or after their time.
            const double late = plays[i].time - start - expected[i].at;
            // The small tolerance absorbs rounding between the float frame steps and the double
            // times.
            EXPECT_GE(late, -1e-4);
            // Each link of a chain can slip by up to one frame, and the slips add up. The first
            // clip may be one frame late, and the third clip of 115, with i = 2, up to three.
            EXPECT_LT(late, static_cast<double>(i + 1) * shelltest::kFrame + 1e-4);
        }
        EXPECT_TRUE(PlaysOn(EffectsSource()).empty());
    }
}

// 15 would say Raw/5 at 0.62 s. The 7 arrives at 0.3 s, before that, so the 5 must never be heard,
// even though the wait runs well past its time.
TEST_F(SoundTest, ALaterNumberDropsThePendingUnitDigit) {
    Player().PlaySound(15);
    app.Wait(0.3f);
    Player().PlaySound(7);
    app.Wait(2.0f);
    std::vector<std::string> heard;
    for (const auto& e : PlaysOn(NumberSource())) heard.push_back(e.clip);
    EXPECT_EQ(heard, (std::vector<std::string>{"Raw/10_1", "Raw/7"}));
}

// The unit of 35 is due at 0.8 s and the call with -1 comes at 0.2 s. It has no clip of its own
// but must still cancel what is pending, which leaves Raw/30 as the one play.
TEST_F(SoundTest, MinusOneStillDropsThePendingUnitDigit) {
    Player().PlaySound(35);
    app.Wait(0.2f);
    Player().PlaySound(-1);
    app.Wait(2.0f);
    ASSERT_EQ(PlaysOn(NumberSource()).size(), 1u);
    EXPECT_EQ(PlaysOn(NumberSource())[0].clip, "Raw/30");
}

// Walks through three situations in one run: numbers alone, a number during an effect, and a
// number after the effect has ended.
TEST_F(SoundTest, NumberVoiceIsCutOnlyWhileAnEffectSounds) {
    // Counts over the whole event log, which this test never clears. The total is therefore
    // cumulative, and the last check expects 1 again, meaning no further stop, rather than 0.
    auto stopsOnNumbers = [&] {
        int stops = 0;
        for (const auto& e : app.audio().Events())
            if (e.kind == AudioEvent::Kind::Stop && e.source == NumberSource()) ++stops;
        return stops;
    };
    // No effect sounding: the numbers overlap.
    Player().PlaySound(3);
    app.Frame();
    Player().PlaySound(4);
    EXPECT_EQ(stopsOnNumbers(), 0);
    // An effect sounding: the number voice is stopped first.
    Player().PlayOk();
    app.Frame();
    Player().PlaySound(5);
    EXPECT_EQ(stopsOnNumbers(), 1);
    // Once the effect has ended, no more cuts.
    app.Wait(static_cast<float>(shelltest::kEffectClipSeconds) + 0.1f);
    Player().PlaySound(6);
    EXPECT_EQ(stopsOnNumbers(), 1);
}

// Calls the effects back to back with no frame in between, then matches the recorded plays with
// the table by position.
TEST_F(SoundTest, EffectsPlayOnTheEffectsSource) {
    // Pairs a member function of the player with the clip it should start, so a new effect needs
    // just one more row.
    struct EffectCase {
        void (CSoundManeger::*play)();
        const char* clip;
    };
    const EffectCase effects[] = {
        {&CSoundManeger::PlayOk, "Raw/ok"},
        {&CSoundManeger::PlayWrong1, "Raw/wrong1"},
        {&CSoundManeger::PlayKira1, "Raw/kira"},
        {&CSoundManeger::PlayNextStage, "Raw/next_stage"},
        {&CSoundManeger::PlayChangeScreen, "Raw/changescreen"},
        {&CSoundManeger::PlayBoing, "Raw/boing"},
        {&CSoundManeger::PlayWarning, "Raw/warning"},
    };
    for (const auto& effect : effects) (Player().*effect.play)();
    const auto plays = PlaysOn(EffectsSource());
    ASSERT_EQ(plays.size(), std::size(effects)); // effects overlap: none cuts another
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].clip, effects[i].clip);
        EXPECT_FLOAT_EQ(plays[i].volume, 1.0f);
    }
}

// The six calls include 0, 4 and -1, which must be ignored, so three plays remain. Clicks are
// expected at volume 0.3, where the other effects use 1.0.
TEST_F(SoundTest, ClicksPlayQuietlyAndOnlyForOneToThree) {
    for (int n : {0, 1, 2, 3, 4, -1}) Player().PlayClick(n);
    const auto plays = PlaysOn(EffectsSource());
    ASSERT_EQ(plays.size(), 3u);
    const char* clips[] = {"Raw/click1", "Raw/click2", "Raw/click3"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(plays[i].clip, clips[i]);
        EXPECT_FLOAT_EQ(plays[i].volume, 0.3f);
    }
}

// The scene is loaded before the first Instance() call, so the player must be the one on the
// scene's object, named Sounds, and not a new one named SoundManager.
TEST_F(SoundTest, PlayerFoundInTheSceneBindsOnFirstUse) {
    assets.WriteScene("WithPlayer", R"({"objects": [{"name": "Sounds", "components": [
        {"type": "AudioSource"}, {"type": "AudioSource"}, {"type": "CSoundManeger"}]}]})");
    ASSERT_TRUE(app.LoadScene("WithPlayer"));
    CSoundManeger* player = CSoundManeger::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().name(), "Sounds");
    player->PlayOk();
    player->PlaySound(5);
    const auto sources = player->gameObject().GetComponents<eng::AudioSource>();
    // No wait is needed, since 5 is a single clip that starts at once. The order of the two plays
    // follows the two calls.
    const auto plays = app.audio().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].source, sources[0]->Id());
    EXPECT_EQ(plays[1].source, sources[1]->Id());
}

// With no audio source on the object, both calls must come to nothing except a log entry. The 1 s
// wait covers the 0.62 s at which the unit of 15 would have been due.
TEST_F(SoundTest, PlayerWithoutSourcesStaysSilent) {
    assets.WriteScene("Broken", R"({"objects": [{"name": "Sounds", "components": [{"type": "CSoundManeger"}]}]})");
    ASSERT_TRUE(app.LoadScene("Broken"));
    CSoundManeger::Instance()->PlayOk();
    CSoundManeger::Instance()->PlaySound(15);
    app.Wait(1.0f);
    EXPECT_TRUE(app.audio().Plays().empty());
    EXPECT_TRUE(app.LogContains("needs two audio sources"));
}

// A clip whose file is gone is logged and skipped, and it must not keep the next effect from
// playing.
TEST_F(SoundTest, MissingClipsPlayNothing) {
    std::filesystem::remove(assets.Dir() / "sounds" / "Raw" / "ok.wav");
    Player().PlayOk();
    Player().PlayKira1();
    const auto plays = PlaysOn(EffectsSource());
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Raw/kira");
    EXPECT_TRUE(app.LogContains("missing sound 'Raw/ok'"));
}

} // namespace
