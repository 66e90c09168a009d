#pragma once
// Sound whose device opens on a thread of its own, so that the app starts without waiting
// for it (opening the mixer can take a tenth of a second, longer without a sound device).
// Until it is open, clips take their durations from their files' headers and the sources
// keep time silently; the clips loaded so far are decoded on that thread once the device
// is open, and a main voice still sounding then is started on it. One-shots played
// before that are not heard. Without a device the app stays silent (one log line).
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace eng::sdl {

class DeferredAudioBackend : public AudioBackend {
public:
    // Opens the real backend (on the opening thread); null with the reason in `error`.
    using Opener = std::function<std::shared_ptr<AudioBackend>(std::string* error)>;

    // Starts opening the SDL mixer. SDL's video must already be started (audio starts
    // SDL's events too, which must not start on two threads at once).
    static std::shared_ptr<DeferredAudioBackend> OpenMixer();
    explicit DeferredAudioBackend(Opener open);
    ~DeferredAudioBackend() override; // waits for the opening thread
    DeferredAudioBackend(const DeferredAudioBackend&) = delete;
    DeferredAudioBackend& operator=(const DeferredAudioBackend&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath, const std::string& file) override;
    SourceId CreateSource() override;
    void DestroySource(SourceId id) override;
    void Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume, float volumeScale) override;
    void Stop(SourceId id) override;
    void SetVolume(SourceId id, float volume) override;
    bool IsPlaying(SourceId id) const override;
    void Advance(double nowSeconds) override;

    // Whether the opening has finished (either way); takes its result when it has.
    bool Opened();
    // Waits for the opening to finish and takes its result.
    void WaitUntilOpened();
    // The opened backend; null while opening or when there is no device.
    AudioBackend* device() const { return m_device.get(); }

private:
    struct Source {
        SourceId silent = 0;
        SourceId device = 0;
        std::shared_ptr<AudioClip> main; // the main voice's clip, for the hand-over
        bool loop = false;
        double mainEnds = 0;
        float volume = 1;
    };
    void OpenOnThread(const Opener& open);
    void TakeResult();
    Source* Find(SourceId id);
    // The backend calls go to now: the device once open, else the silent one.
    bool OnDevice() const { return m_device != nullptr; }

    RecordingAudioBackend m_silent;
    double m_now = 0;
    std::map<SourceId, Source> m_sources;
    SourceId m_nextId = 1;
    std::shared_ptr<AudioBackend> m_device;
    bool m_taken = false;

    // Shared with the opening thread.
    std::mutex m_mutex;
    std::vector<std::weak_ptr<AudioClip>> m_toDecode;
    bool m_finished = false;
    std::atomic<bool> m_finishedFlag{false};
    std::shared_ptr<AudioBackend> m_opened;
    std::vector<LogLine> m_openLog;
    std::thread m_thread; // last: started once everything above is made
};

} // namespace eng::sdl
