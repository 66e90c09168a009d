#pragma once
// A sound source on a scene object: one clip that plays (optionally looping) and
// one-shots that overlap it.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/component.h"

namespace eng {

class AudioSource : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    float volume() const { return m_volume; }
    void SetVolume(float v);
    bool loop() const { return m_loop; }
    void SetLoop(bool on) { m_loop = on; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool on) { m_playOnAwake = on; }

    void Play();                 // the clip from its start; nothing without a clip
    void Stop();                 // the clip and every one-shot
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    SourceId Id() const { return m_id; }

private:
    void EnsureSource();
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playOnAwake = false;
    SourceId m_id = 0;
    bool m_hasId = false;
};

} // namespace eng
