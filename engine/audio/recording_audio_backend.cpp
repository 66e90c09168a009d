/*
 * Simulates playback with end times instead of sound. Each source id is an index into one vector;
 * playing a clip stores the time at which it will end, and IsPlaying compares that with the clock.
 * Plays, stops and volume changes are also appended to an event list in call order, for callers to
 * read back. An id beyond the vector is ignored.
 */
#include <algorithm>
#include <limits>

#include "engine/audio/audio.h"

namespace eng {

RecordingAudioBackend::RecordingAudioBackend(std::function<double()> now) : m_now(std::move(now)) {}

std::shared_ptr<AudioClip> RecordingAudioBackend::LoadClip(const std::string& resourcePath, const std::string& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->resourcePath = resourcePath;
    clip->file = file;
    // The clip is returned even when its file cannot be read; its duration is then 0, so a play
    // without looping is over at once.
    clip->durationSeconds = ReadAudioDurationSeconds(file);
    return clip;
}

SourceId RecordingAudioBackend::CreateSource() {
    // Slots are appended and not reused after DestroySource, so an old id cannot come to mean a
    // newer source.
    m_sources.push_back({});
    return static_cast<SourceId>(m_sources.size() - 1);
}

void RecordingAudioBackend::DestroySource(SourceId id) {
    if (id < m_sources.size()) {
        m_sources[id] = SourceState{};
        m_sources[id].alive = false;
    }
}

void RecordingAudioBackend::Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (id >= m_sources.size() || !clip) return;
    auto& s = m_sources[id];
    s.loop = loop;
    s.volume = volume;
    // A 2 second clip started at time 5 ends at 7, and at exactly 7 it no longer counts as
    // playing. One-shots already sounding are left alone.
    s.mainEnds = loop ? std::numeric_limits<double>::infinity() : Now() + clip->durationSeconds;
    m_events.push_back({AudioEvent::Kind::Play, Now(), id, clip->resourcePath, volume, loop});
}

void RecordingAudioBackend::PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume,
                                        float volumeScale) {
    if (id >= m_sources.size() || !clip) return;
    auto& s = m_sources[id];
    s.oneShotEnds.push_back(Now() + clip->durationSeconds);
    // The scaled volume goes only into the event: 0.5 with a scale of 0.5 is logged as 0.25, while
    // the source keeps its own volume.
    m_events.push_back({AudioEvent::Kind::PlayOneShot, Now(), id, clip->resourcePath, volume * volumeScale, false});
}

void RecordingAudioBackend::Stop(SourceId id) {
    if (id >= m_sources.size()) return;
    auto& s = m_sources[id];
    s.mainEnds = -1;
    s.oneShotEnds.clear();
    m_events.push_back({AudioEvent::Kind::Stop, Now(), id, "", 0, false});
}

void RecordingAudioBackend::SetVolume(SourceId id, float volume) {
    if (id >= m_sources.size()) return;
    // Play stores its volume too, so setting that same value afterwards adds no event.
    if (m_sources[id].volume == volume) return;
    m_sources[id].volume = volume;
    m_events.push_back({AudioEvent::Kind::SetVolume, Now(), id, "", volume, false});
}

bool RecordingAudioBackend::IsPlaying(SourceId id) const {
    if (id >= m_sources.size()) return false;
    const auto& s = m_sources[id];
    const double now = Now();
    if (s.mainEnds > now) return true;
    return std::any_of(s.oneShotEnds.begin(), s.oneShotEnds.end(), [&](double end) { return end > now; });
}

std::vector<AudioEvent> RecordingAudioBackend::Plays() const {
    std::vector<AudioEvent> out;
    for (const auto& e : m_events)
        if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::PlayOneShot) out.push_back(e);
    return out;
}

float RecordingAudioBackend::Volume(SourceId id) const { return id < m_sources.size() ? m_sources[id].volume : 0.0f; }

} // namespace eng
