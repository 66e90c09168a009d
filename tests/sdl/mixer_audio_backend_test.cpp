// Sound through SDL_mixer on SDL's dummy audio device, which plays in real time
// without sound hardware; and the silent fallback when there is no device at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/sdl/mixer_audio_backend.h"
#include "sdl/audio_test_support.h"
#include "support/fixture_assets.h"

namespace {

using eng::sdl::MixerAudioBackend;

using sdltest::AudioDriverScope;
using sdltest::WriteWav;

// Gives every test an open backend and two clips chosen for their length: 0.25 seconds ends within
// a test, while 5 seconds outlasts the short waits, so a long sound that falls silent was stopped.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend = MixerAudioBackend::Open(&error);
        ASSERT_TRUE(backend) << error;
        WriteWav(dir.Path() / "short.wav", 0.25);
        WriteWav(dir.Path() / "long.wav", 5.0);
        shortClip = backend->LoadClip("Raw/short", (dir.Path() / "short.wav").string());
        longClip = backend->LoadClip("Raw/long", (dir.Path() / "long.wav").string());
        ASSERT_TRUE(shortClip && longClip);
    }
    void TearDown() override {
        // The clips are let go before the backend that loaded them, and all three before the
        // driver scope ends.
        shortClip.reset();
        longClip.reset();
        backend.reset();
    }
    // Waits (in real time) until the source stops sounding; false after `limitMs`.
    bool WaitUntilQuiet(eng::SourceId id, Uint32 limitMs) {
        const Uint32 start = SDL_GetTicks();
        while (backend->IsPlaying(id)) {
            // The difference is unsigned, so it stays right even if the tick counter wraps around
            // during the wait.
            if (SDL_GetTicks() - start > limitMs) return false;
            SDL_Delay(10);
        }
        return true;
    }

    // As a member it is set up before SetUp opens the backend and is destroyed only after
    // TearDown, so the dummy device is chosen for the whole life of the mixer.
    AudioDriverScope driver{"dummy"};
    testsupport::TempDir dir;
    std::string error;
    std::shared_ptr<MixerAudioBackend> backend;
    std::shared_ptr<eng::AudioClip> shortClip, longClip;
};

TEST_F(MixerAudioBackendTest, ClipDurationComesFromTheDecodedSound) {
    EXPECT_NEAR(shortClip->durationSeconds, 0.25, 0.01);
    EXPECT_NEAR(longClip->durationSeconds, 5.0, 0.01);
    // A file that cannot be loaded gives a null clip and not an empty one.
    EXPECT_EQ(backend->LoadClip("Raw/none", (dir.Path() / "none.wav").string()), nullptr);
}

TEST_F(MixerAudioBackendTest, OneShotsAreTrackedPerSource) {
    const eng::SourceId a = backend->CreateSource(), b = backend->CreateSource();
    backend->PlayOneShot(a, longClip, 1.0f, 0.5f);
    backend->PlayOneShot(b, longClip, 1.0f, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(a));
    EXPECT_TRUE(backend->IsPlaying(b));
    // Both sources play the same clip, so this shows that stopping goes by source and not by
    // sound.
    backend->Stop(a);
    EXPECT_FALSE(backend->IsPlaying(a));
    EXPECT_TRUE(backend->IsPlaying(b));
}

TEST_F(MixerAudioBackendTest, ShortSoundsEndByThemselves) {
    const eng::SourceId id = backend->CreateSource();
    backend->Play(id, shortClip, false, 1.0f);
    EXPECT_TRUE(backend->IsPlaying(id));
    // The limit is far above the clip's quarter second, to leave room for a slow machine.
    EXPECT_TRUE(WaitUntilQuiet(id, 3000));
}

TEST_F(MixerAudioBackendTest, LoopingMainVoicePlaysUntilStoppedAndIsReplacedByPlay) {
    const eng::SourceId id = backend->CreateSource();
    backend->Play(id, shortClip, true, 0.7f);
    SDL_Delay(400); // longer than the clip
    EXPECT_TRUE(backend->IsPlaying(id));
    backend->Play(id, shortClip, false, 0.7f); // replaces the loop
    // Falling quiet proves that the loop is gone: had it gone on beside the new sound, the source
    // would never stop playing.
    EXPECT_TRUE(WaitUntilQuiet(id, 3000));
    // Now the source has a looping main voice and a one-shot at once, and a single Stop has to end
    // both.
    backend->Play(id, longClip, true, 0.7f);
    backend->PlayOneShot(id, longClip, 0.7f, 1.0f);
    backend->SetVolume(id, 0.2f);
    backend->Stop(id);
    EXPECT_FALSE(backend->IsPlaying(id));
}

TEST_F(MixerAudioBackendTest, AFinishedVoiceNeverStopsTheSoundThatReusedItsChannel) {
    const eng::SourceId a = backend->CreateSource(), b = backend->CreateSource();
    backend->Play(a, shortClip, false, 1.0f);
    ASSERT_TRUE(WaitUntilQuiet(a, 3000));
    // The finished main voice's channel is free again: the next sounds may take it.
    backend->PlayOneShot(a, longClip, 1.0f, 1.0f);
    // If `a` still held on to the channel of its finished voice, the Play below could cut off
    // whichever one-shot now sounds there.
    backend->PlayOneShot(b, longClip, 1.0f, 1.0f);
    backend->Play(a, shortClip, false, 1.0f); // replaces the main voice only
    SDL_Delay(400);                           // the new main voice has ended
    // After 400 ms the quarter-second main voice is over, so only the one-shot can keep this true.
    EXPECT_TRUE(backend->IsPlaying(a));       // the long one-shot goes on
    backend->Stop(a);
    EXPECT_FALSE(backend->IsPlaying(a));
    EXPECT_TRUE(backend->IsPlaying(b));
}

TEST_F(MixerAudioBackendTest, ManyOverlappingOneShotsGetMoreChannels) {
    const eng::SourceId id = backend->CreateSource();
    const int before = backend->ChannelCount();
    // The long clip cannot end while the loop runs, so all the sounds overlap: with 8 channels at
    // the start, 18 would be wanted. The count is taken beforehand because it grows during the
    // loop.
    for (int i = 0; i < before + 10; ++i) backend->PlayOneShot(id, longClip, 1.0f, 1.0f);
    EXPECT_GT(backend->ChannelCount(), before);
    // Destroying the source must silence every one of its one-shots, on the added channels too.
    backend->DestroySource(id);
    EXPECT_FALSE(backend->IsPlaying(id));
}

TEST_F(MixerAudioBackendTest, UnknownSourcesAndMissingClipsAreIgnored) {
    // 999 was not handed out by CreateSource here; calls with such an id must do nothing and must
    // not crash.
    backend->Play(999, longClip, false, 1);
    backend->PlayOneShot(999, longClip, 1, 1);
    backend->Stop(999);
    backend->SetVolume(999, 1);
    EXPECT_FALSE(backend->IsPlaying(999));
    const eng::SourceId id = backend->CreateSource();
    // A known source with no usable clip is the other half: neither null nor a clip without
    // decoded sound may mark it as playing.
    backend->Play(id, nullptr, false, 1);
    backend->PlayOneShot(id, std::make_shared<eng::AudioClip>(), 1, 1); // never decoded
    EXPECT_FALSE(backend->IsPlaying(id));
}

TEST(MixerFallbackTest, NoAudioDeviceMeansOneLogLineAndSilence) {
    // The scope must come before the backend is opened, and so must the log capture below, or the
    // line about the fallback is missed.
    AudioDriverScope driver("no-such-driver");
    eng::LogCapture log;
    const auto backend = MixerAudioBackend::OpenOrSilent();
    ASSERT_TRUE(backend);
    // The type tells the fallback from a mixer that opened after all; callers get a usable backend
    // either way.
    EXPECT_NE(dynamic_cast<eng::RecordingAudioBackend*>(backend.get()), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("runs silent"));
}

} // namespace
