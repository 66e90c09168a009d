/*
 * Plays clips on SDL_mixer channels on behalf of numbered sources. Play and PlayOneShot go through
 * StartVoice, which takes a free channel and records in m_owner which source and which play now
 * hold it. Since the mixer reuses finished channels, the code that stops, queries or changes the
 * volume of an existing voice first checks with Owns that the channel is still that voice's. Open
 * must have succeeded before the other methods are used, because it loads the library and sizes
 * m_owner.
 */
#include "engine/sdl/mixer_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/sdl/mixer_library.h"

namespace eng::sdl {
namespace {

constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;

Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    return clip ? static_cast<Mix_Chunk*>(clip->backendData.get()) : nullptr;
}

const MixerLibrary& Mix() { return *MixerLibrary::Get(); } // loaded before any backend is made

// Seconds of a decoded chunk in the mixer's output format.
double ChunkSeconds(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix().QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0) return 0;
    // For 16-bit stereo a frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz last one
    // second. The device's format is the right one to use, as the mixer converts a chunk to it on
    // loading.
    const int bytesPerFrame = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (bytesPerFrame <= 0) return 0;
    return static_cast<double>(chunk->alen) / bytesPerFrame / frequency;
}

} // namespace

std::shared_ptr<AudioBackend> MixerAudioBackend::OpenOrSilent() {
    std::string error;
    if (auto mixer = Open(&error)) return mixer;
    LogWarning("no audio device (" + error + "); the app runs silent");
    return std::make_shared<RecordingAudioBackend>();
}

// Each step that fails undoes the ones before it, so a null result leaves the audio subsystem
// released. A missing Ogg decoder is only logged, since other formats can still play.
std::shared_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string* error) {
    std::string why;
    if (!MixerLibrary::Get(&why)) {
        if (error) *error = "cannot load SDL_mixer: " + why;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    if (Mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if ((Mix().Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) LogWarning(std::string("Ogg sounds cannot be decoded: ") + SDL_GetError());
    std::shared_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Sized by what the mixer really allocated, so that a channel number is also an index into
    // m_owner.
    backend->m_owner.assign(static_cast<size_t>(Mix().AllocateChannels(kInitialChannels)), ChannelUse{});
    return backend;
}

// Shuts down in the reverse order of Open: sounds first, then the device, the decoders and the SDL
// subsystem.
MixerAudioBackend::~MixerAudioBackend() {
    Mix().HaltChannel(-1);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioBackend::LoadClip(const std::string& resourcePath, const std::string& file) {
    // The final 1 makes the mixer close the file stream itself, also when decoding fails.
    Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->resourcePath = resourcePath;
    clip->file = file;
    clip->durationSeconds = ChunkSeconds(chunk);
    // Freeing a chunk also stops the channels still playing it.
    clip->backendData = std::shared_ptr<void>(chunk, [](void* p) { Mix().FreeChunk(static_cast<Mix_Chunk*>(p)); });
    return clip;
}

// Numbers start at 1 and are not reused, so 0 in ChannelUse can stand for no source.
SourceId MixerAudioBackend::CreateSource() {
    const SourceId id = m_nextId++;
    m_sources[id] = Source{};
    return id;
}

// Stop has to come first, because it finds the voices through the entry erased here.
void MixerAudioBackend::DestroySource(SourceId id) {
    Stop(id);
    m_sources.erase(id);
}

// Say source 1 holds channel 3 with play 7. When that sound ends and source 2 starts play 8 on
// channel 3, the old voice no longer matches, even though its channel number is still valid.
bool MixerAudioBackend::Owns(SourceId id, const Voice& voice) const {
    if (voice.channel < 0 || static_cast<size_t>(voice.channel) >= m_owner.size()) return false;
    const ChannelUse& use = m_owner[static_cast<size_t>(voice.channel)];
    return use.source == id && use.play == voice.play;
}

// The product is clamped before scaling to the mixer's 0 to 128: volume 0.5 with scale 0.5 gives
// 0.25, which is 32.
void MixerAudioBackend::ApplyVolume(const Voice& voice, float sourceVolume) const {
    const float level = std::clamp(sourceVolume * voice.volumeScale, 0.0f, 1.0f);
    Mix().Volume(voice.channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

// A finished sound keeps its m_owner record until the channel is reused, so ownership alone does
// not show that it still plays. PlayOneShot calls this to keep the list from growing without end.
void MixerAudioBackend::DropFinished(SourceId id, Source& source) {
    auto& shots = source.oneShots;
    shots.erase(std::remove_if(shots.begin(), shots.end(),
                               [&](const Voice& v) { return !Owns(id, v) || !Mix().Playing(v.channel); }),
                shots.end());
}

MixerAudioBackend::Voice MixerAudioBackend::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop,
                                                      SourceId owner, float volumeScale) {
    Voice voice;
    voice.volumeScale = volumeScale;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return voice;
    // The first -1 asks for any free channel and the last sets no time limit. The loop count is -1
    // for endless and 0 for playing once.
    int channel = Mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 && static_cast<int>(m_owner.size()) < kMaxChannels) {
        // Doubles the channels, 32 to 64, 128 and at most 256, then tries once more.
        const int grown = Mix().AllocateChannels(std::min(kMaxChannels, static_cast<int>(m_owner.size()) * 2));
        m_owner.resize(static_cast<size_t>(grown), ChannelUse{});
        channel = Mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    }
    if (channel < 0) {
        if (!m_loggedNoChannel) LogWarning(std::string("a sound was dropped: ") + SDL_GetError());
        // Logged once per backend, or a busy scene would repeat the line for each dropped sound.
        m_loggedNoChannel = true;
        return voice;
    }
    if (static_cast<size_t>(channel) >= m_owner.size()) m_owner.resize(static_cast<size_t>(channel) + 1, ChannelUse{});
    voice.channel = channel;
    // Counts from 1, so the default play number 0 never names a started sound.
    voice.play = ++m_plays;
    m_owner[static_cast<size_t>(channel)] = {owner, voice.play};
    return voice;
}

// Does nothing once the channel has passed to another play, so stopping an old voice cannot cut
// off a newer sound.
void MixerAudioBackend::Halt(SourceId id, const Voice& voice) {
    if (!Owns(id, voice)) return;
    Mix().HaltChannel(voice.channel);
    m_owner[static_cast<size_t>(voice.channel)] = {};
}

// Replaces the main voice and leaves one-shots sounding. With a null clip the current sound goes
// on, but a clip that fails to start still ends it.
void MixerAudioBackend::Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    auto it = m_sources.find(id);
    if (it == m_sources.end() || !clip) return;
    Source& source = it->second;
    Halt(id, source.main);
    source.volume = volume;
    source.main = StartVoice(clip, loop, id, 1.0f);
    if (source.main.channel >= 0) ApplyVolume(source.main, volume);
}

void MixerAudioBackend::PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume,
                                    float volumeScale) {
    auto it = m_sources.find(id);
    if (it == m_sources.end() || !clip) return;
    Source& source = it->second;
    DropFinished(id, source);
    source.volume = volume;
    const Voice voice = StartVoice(clip, false, id, volumeScale);
    if (voice.channel < 0) return;
    // A channel keeps the volume of its previous use, so each new voice must be given its own.
    ApplyVolume(voice, volume);
    source.oneShots.push_back(voice);
}

void MixerAudioBackend::Stop(SourceId id) {
    auto it = m_sources.find(id);
    if (it == m_sources.end()) return;
    Source& source = it->second;
    Halt(id, source.main);
    for (const Voice& voice : source.oneShots) Halt(id, voice);
    source.main = {};
    source.oneShots.clear();
}

// Each voice keeps its own scale: at source volume 0.5, a one-shot with scale 0.4 plays at 0.2.
void MixerAudioBackend::SetVolume(SourceId id, float volume) {
    auto it = m_sources.find(id);
    if (it == m_sources.end()) return;
    Source& source = it->second;
    source.volume = volume;
    if (Owns(id, source.main)) ApplyVolume(source.main, volume);
    for (const Voice& voice : source.oneShots)
        if (Owns(id, voice)) ApplyVolume(voice, volume);
}

bool MixerAudioBackend::IsPlaying(SourceId id) const {
    auto it = m_sources.find(id);
    if (it == m_sources.end()) return false;
    const Source& source = it->second;
    // Playing alone would also be true for another source's sound on a reused channel.
    auto sounding = [&](const Voice& voice) { return Owns(id, voice) && Mix().Playing(voice.channel) != 0; };
    return sounding(source.main) || std::any_of(source.oneShots.begin(), source.oneShots.end(), sounding);
}

} // namespace eng::sdl
