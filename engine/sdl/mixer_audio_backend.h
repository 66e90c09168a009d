#pragma once
// Sound through SDL_mixer. Every voice is a mixer channel playing a decoded clip: each
// source has one main voice (optionally looping) and any number of one-shots, tracked
// per source so that Stop and IsPlaying see all of them.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace eng::sdl {

class MixerAudioBackend : public AudioBackend {
public:
    // The mixer on the default audio device; without a device (or when the mixer cannot
    // start) one log line and a silent recording backend instead.
    static std::shared_ptr<AudioBackend> OpenOrSilent();
    // Null when the device cannot be opened; the reason goes to `error`.
    static std::shared_ptr<MixerAudioBackend> Open(std::string* error = nullptr);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::string& resourcePath, const std::string& file) override;
    SourceId CreateSource() override;
    void DestroySource(SourceId id) override;
    void Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) override;
    void PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume, float volumeScale) override;
    void Stop(SourceId id) override;
    void SetVolume(SourceId id, float volume) override;
    bool IsPlaying(SourceId id) const override;

    // Mixer channels allocated now (grows when every channel is busy).
    int ChannelCount() const { return static_cast<int>(m_owner.size()); }

private:
    MixerAudioBackend() = default;
    struct Voice {
        int channel = -1;
        uint64_t play = 0;     // which play on that channel this voice is
        float volumeScale = 1; // one-shots: their scale; the main voice: 1
    };
    // Who started what is playing on a channel. A finished channel is reused by the next
    // play, so a voice owns its channel only while the play number still matches.
    struct ChannelUse {
        SourceId source = 0;
        uint64_t play = 0;
    };
    struct Source {
        Voice main;
        std::vector<Voice> oneShots;
        float volume = 1;
    };
    // Starts a chunk on a free channel (more are allocated when none is free); a voice
    // with channel -1 when it cannot be played.
    Voice StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, SourceId owner, float volumeScale);
    void Halt(SourceId id, const Voice& voice);
    bool Owns(SourceId id, const Voice& voice) const;
    void ApplyVolume(const Voice& voice, float sourceVolume) const;
    void DropFinished(SourceId id, Source& source);

    std::map<SourceId, Source> m_sources;
    std::vector<ChannelUse> m_owner; // per channel
    SourceId m_nextId = 1;
    uint64_t m_plays = 0;
    bool m_loggedNoChannel = false;
};

} // namespace eng::sdl
