// Sound whose device opens on its own thread: clips and sources work before it is open
// (durations from the files, silent time keeping), hand over to the device once it is,
// and a device that cannot be opened means one log line and silence.
#include <gtest/gtest.h>

#include <SDL.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/log.h"
#include "engine/sdl/deferred_audio_backend.h"
#include "engine/sdl/sdl_session.h"
#include "sdl/audio_test_support.h"
#include "support/fixture_assets.h"

namespace {

using eng::AudioEvent;
using eng::sdl::DeferredAudioBackend;

// A device that records what it is asked to do, with every clip decoded to a marker.
class FakeDevice : public eng::RecordingAudioBackend {
public:
    std::shared_ptr<eng::AudioClip> LoadClip(const std::string& resourcePath, const std::string& file) override {
        auto clip = RecordingAudioBackend::LoadClip(resourcePath, file);
        clip->backendData = std::make_shared<int>(++decoded);
        return clip;
    }
    int decoded = 0;
};

// Holds the opening thread until released.
class Gate {
public:
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};

class DeferredAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdltest::WriteWav(dir.Path() / "short.wav", 0.25);
        sdltest::WriteWav(dir.Path() / "long.wav", 5.0);
    }
    std::string File(const char* name) const { return (dir.Path() / name).string(); }

    testsupport::TempDir dir;
    Gate gate;
};

TEST_F(DeferredAudioTest, SoundsBeforeTheDeviceOpensKeepTimeAndTheMainVoiceMovesToIt) {
    auto device = std::make_shared<FakeDevice>();
    DeferredAudioBackend audio([&](std::string*) {
        gate.Wait();
        return device;
    });
    const auto shortClip = audio.LoadClip("Raw/short", File("short.wav"));
    const auto music = audio.LoadClip("Raw/long", File("long.wav"));
    ASSERT_TRUE(shortClip && music);
    EXPECT_NEAR(shortClip->durationSeconds, 0.25, 0.01); // from the file's header
    const eng::SourceId voice = audio.CreateSource(), loop = audio.CreateSource(), ended = audio.CreateSource();
    audio.Advance(1.0);
    audio.PlayOneShot(voice, shortClip, 1.0f, 1.0f);
    audio.Play(loop, music, true, 0.4f);
    audio.Play(ended, shortClip, false, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(voice));
    audio.Advance(1.5);
    EXPECT_FALSE(audio.IsPlaying(voice));
    EXPECT_FALSE(audio.IsPlaying(ended));
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_FALSE(audio.Opened());

    gate.Open();
    audio.WaitUntilOpened();
    EXPECT_EQ(audio.device(), device.get());
    // The clips loaded so far were decoded by the opening thread.
    EXPECT_EQ(device->decoded, 2);
    EXPECT_TRUE(shortClip->backendData && music->backendData);
    // Only the loop still sounded: it starts on the device, at its volume.
    ASSERT_EQ(device->Plays().size(), 1u);
    EXPECT_EQ(device->Plays()[0].clip, "Raw/long");
    EXPECT_TRUE(device->Plays()[0].loop);
    EXPECT_FLOAT_EQ(device->Plays()[0].volume, 0.4f);
    EXPECT_TRUE(audio.IsPlaying(loop));

    // From now on every call goes to the device.
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
    const eng::SourceId later = audio.CreateSource();
    audio.PlayOneShot(later, audio.LoadClip("Raw/short", File("short.wav")), 1.0f, 0.5f);
    EXPECT_EQ(device->decoded, 3);
    EXPECT_EQ(device->Plays().size(), 2u);
    audio.DestroySource(later);
    EXPECT_FALSE(audio.IsPlaying(later));
}

TEST_F(DeferredAudioTest, NoDeviceMeansOneLogLineOnTheMainThreadAndSilence) {
    eng::LogCapture log;
    DeferredAudioBackend audio([](std::string* error) -> std::shared_ptr<eng::AudioBackend> {
        *error = "no such device";
        return nullptr;
    });
    audio.WaitUntilOpened();
    EXPECT_EQ(audio.device(), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no such device")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("runs silent"));
    const auto clip = audio.LoadClip("Raw/short", File("short.wav"));
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->durationSeconds, 0.25, 0.01);
    const eng::SourceId id = audio.CreateSource();
    audio.Advance(2.0);
    audio.Play(id, clip, false, 1.0f);
    EXPECT_TRUE(audio.IsPlaying(id));
    audio.Advance(2.3);
    EXPECT_FALSE(audio.IsPlaying(id));
}

TEST_F(DeferredAudioTest, UnknownSourcesAndMissingClipsAreIgnoredWhileOpening) {
    DeferredAudioBackend audio([&](std::string*) {
        gate.Wait();
        return std::make_shared<FakeDevice>();
    });
    audio.Play(999, nullptr, false, 1);
    audio.PlayOneShot(999, nullptr, 1, 1);
    audio.Stop(999);
    audio.SetVolume(999, 1);
    audio.DestroySource(999);
    EXPECT_FALSE(audio.IsPlaying(999));
    const eng::SourceId id = audio.CreateSource();
    audio.Play(id, nullptr, false, 1);
    EXPECT_FALSE(audio.IsPlaying(id));
    gate.Open(); // the destructor waits for the opening thread
}

// The SDL mixer on SDL's dummy audio driver, opened in the background.
TEST_F(DeferredAudioTest, TheMixerOpensInTheBackgroundAndPlaysClipsLoadedBefore) {
    sdltest::AudioDriverScope driver("dummy");
    const auto session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kEvents);
    ASSERT_TRUE(session);
    const auto audio = DeferredAudioBackend::OpenMixer();
    const auto clip = audio->LoadClip("Raw/long", File("long.wav"));
    ASSERT_TRUE(clip);
    audio->WaitUntilOpened();
    ASSERT_NE(audio->device(), nullptr);
    EXPECT_TRUE(clip->backendData); // decoded once the mixer opened
    const eng::SourceId id = audio->CreateSource();
    audio->Play(id, clip, false, 1.0f);
    EXPECT_TRUE(audio->IsPlaying(id));
    audio->Stop(id);
    EXPECT_FALSE(audio->IsPlaying(id));
}

} // namespace
