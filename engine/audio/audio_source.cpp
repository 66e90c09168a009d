/*
 * Forwards the sound requests of a scene object to the runtime's audio backend through one source
 * id, created on first need and released on destruction. Clip and loop flag are only stored here
 * until Play passes them on.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace eng {

void AudioSource::EnsureSource() {
    // A separate flag is needed because 0 can be a valid id: the recording backend gives it to its
    // first source.
    if (m_hasId) return;
    auto& backend = runtime().audio();
    m_id = backend.CreateSource();
    m_hasId = true;
}

void AudioSource::Awake() {
    EnsureSource();
    if (m_playOnAwake && m_clip) Play();
}

void AudioSource::OnDestroy() {
    if (m_hasId) {
        runtime().audio().Stop(m_id);
        runtime().audio().DestroySource(m_id);
        m_hasId = false;
    }
}

void AudioSource::SetVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    // Before a source exists the volume is only stored; a later play hands it over.
    if (m_hasId) runtime().audio().SetVolume(m_id, m_volume);
}

void AudioSource::Play() {
    EnsureSource();
    if (!m_clip) return;
    runtime().audio().Play(m_id, m_clip, m_loop, m_volume);
}

void AudioSource::Stop() {
    if (m_hasId) runtime().audio().Stop(m_id);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    EnsureSource();
    if (!clip) return;
    runtime().audio().PlayOneShot(m_id, clip, m_volume, volumeScale);
}

bool AudioSource::isPlaying() const { return m_hasId && runtime().audio().IsPlaying(m_id); }

} // namespace eng
