#pragma once
// Audio: clips loaded by resource path, and the backend that plays them. A source (see
// audio_source.h) is a channel of the backend: one looping clip plus overlapping one-shots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct AudioClip {
    std::string resourcePath;   // "Raw/ok"
    std::string file;           // the file it came from
    double durationSeconds = 0; // read from the file
    std::shared_ptr<void> backendData; // decoded sound of the real backend
};

using SourceId = uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Loads a clip file; null when it cannot be read (the caller logs).
    virtual std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath, const std::string& file) = 0;
    virtual SourceId CreateSource() = 0;
    virtual void DestroySource(SourceId id) = 0;
    // Plays the clip from its start on the source's main voice (replacing what it played).
    virtual void Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) = 0;
    // Plays the clip once on top of whatever the source plays, at volume * volumeScale.
    virtual void PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume, float volumeScale) = 0;
    // Stops the main voice and every one-shot of the source.
    virtual void Stop(SourceId id) = 0;
    virtual void SetVolume(SourceId id, float volume) = 0;
    // True while the main voice or any one-shot of the source is sounding.
    virtual bool IsPlaying(SourceId id) const = 0;
    // Advances simulated playback (recording backends); real backends ignore it.
    virtual void Advance(double /*nowSeconds*/) {}
};

// What the recording backend saw: one entry per play, stop or volume change.
struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, SetVolume } kind;
    double time;          // frame time of the call
    SourceId source;
    std::string clip;     // resource path; empty for Stop and SetVolume
    float volume;         // effective volume of the play, or the new volume
    bool loop;
};

// A backend that plays nothing and records everything, simulating how long each clip
// sounds from its duration. Used by tests and scripted runs, and when no audio device
// is present.
class RecordingAudioBackend : public AudioBackend {
public:
    // `now` tells the backend the current frame time (the runtime's clock).
    explicit RecordingAudioBackend(std::function<double()> now = {});
    std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath, const std::string& file) override;
    SourceId CreateSource() override;
    void DestroySource(SourceId id) override;
    void Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume, float volumeScale) override;
    void Stop(SourceId id) override;
    void SetVolume(SourceId id, float volume) override;
    bool IsPlaying(SourceId id) const override;

    void SetClock(std::function<double()> now) { m_now = std::move(now); }
    const std::vector<AudioEvent>& Events() const { return m_events; }
    // Only the plays (Play and PlayOneShot), in order.
    std::vector<AudioEvent> Plays() const;
    void ClearEvents() { m_events.clear(); }
    float Volume(SourceId id) const;

private:
    struct SourceState {
        bool alive = true;
        bool loop = false;
        double mainEnds = -1;              // end of the main voice; +inf while looping
        std::vector<double> oneShotEnds;
        float volume = 1;
    };
    double Now() const { return m_now ? m_now() : 0.0; }
    std::function<double()> m_now;
    std::vector<SourceState> m_sources;
    std::vector<AudioEvent> m_events;
};

// Reads the duration of an Ogg Vorbis or WAV file; 0 when it cannot tell.
double ReadAudioDurationSeconds(const std::string& file);

} // namespace eng
