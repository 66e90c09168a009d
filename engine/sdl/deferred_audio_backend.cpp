/*
 * Forwards audio calls to a silent backend that keeps time, until a device opened on another
 * thread is taken over. That thread decodes queued clips and leaves its result in the shared
 * fields; the main thread collects it in TakeResult, from whichever call first notices the end.
 * Callers hold ids made here, which stay valid across the switch because each maps to a silent and
 * a device id. Unshared state such as m_sources and m_now belongs to the main thread.
 */
#include "engine/sdl/deferred_audio_backend.h"

#include <SDL.h>

#include <limits>

#include "engine/sdl/mixer_audio_backend.h"

namespace eng::sdl {

std::shared_ptr<DeferredAudioBackend> DeferredAudioBackend::OpenMixer() {
    return std::make_shared<DeferredAudioBackend>(
        [](std::string* error) -> std::shared_ptr<AudioBackend> { return MixerAudioBackend::Open(error); });
}

DeferredAudioBackend::DeferredAudioBackend(Opener open) : m_silent([this] { return m_now; }) {
    m_thread = std::thread([this, open = std::move(open)] { OpenOnThread(open); });
}

DeferredAudioBackend::~DeferredAudioBackend() {
    // The thread uses this object's members, and destroying a std::thread that is still joinable
    // ends the program.
    WaitUntilOpened();
    m_sources.clear();
    m_device.reset(); // closes the device before the clips it decoded go
}

void DeferredAudioBackend::OpenOnThread(const Opener& open) {
    HoldThreadLog hold;
    std::string error;
    std::shared_ptr<AudioBackend> device = open ? open(&error) : nullptr;
    if (!device) LogWarning("no audio device (" + error + "); the app runs silent");
    // The clips loaded while opening, and those loaded while these are decoded.
    for (;;) {
        std::shared_ptr<AudioClip> clip;
        {
            std::lock_guard lock(m_mutex);
            while (!clip && !m_toDecode.empty()) {
                // The queue holds weak pointers, so a clip the app has dropped by now is skipped.
                // The newest clip is decoded first.
                clip = m_toDecode.back().lock();
                m_toDecode.pop_back();
            }
            // The queue is seen empty and m_finished is set under one lock, which LoadClip also
            // takes to check m_finished. A clip is therefore either queued in time to be decoded
            // or loaded after the result is taken. Without a device the queue is dropped
            // undecoded.
            if (!clip || !device) {
                m_toDecode.clear();
                m_opened = std::move(device);
                m_openLog = hold.Take();
                m_finished = true;
                // Lets Opened look for the end without the mutex; TakeResult still joins the
                // thread before reading the results.
                m_finishedFlag.store(true, std::memory_order_release);
                break;
            }
        }
        // The main thread leaves a clip's sound alone until the opening has finished.
        if (auto decoded = device->LoadClip(clip->resourcePath, clip->file))
            clip->backendData = decoded->backendData;
        else
            LogWarning("sound '" + clip->resourcePath + "' cannot be decoded: " + clip->file);
    }
    SDL_TLSCleanup(); // SDL's per-thread error text
}

bool DeferredAudioBackend::Opened() {
    if (!m_taken && m_finishedFlag.load(std::memory_order_acquire)) TakeResult();
    return m_taken;
}

void DeferredAudioBackend::WaitUntilOpened() {
    if (m_taken) return;
    if (m_thread.joinable()) m_thread.join();
    TakeResult();
}

void DeferredAudioBackend::TakeResult() {
    if (m_thread.joinable()) m_thread.join();
    // Set even when there is no device, so the result is taken once and the silent backend then
    // serves for good.
    m_taken = true;
    LogLines(m_openLog);
    m_openLog.clear();
    m_device = std::move(m_opened);
    if (!m_device) return;
    // Every source moves to the device; a main voice still sounding starts there.
    for (auto& [id, source] : m_sources) {
        source.device = m_device->CreateSource();
        // A 2 s clip started at 1.0 has mainEnds 3.0: at a hand-over at 2.5 it is started on the
        // device, at 3.5 it is not. Play takes no offset, so the time already elapsed is not
        // passed on.
        if (source.main && (source.loop || source.mainEnds > m_now))
            m_device->Play(source.device, source.main, source.loop, source.volume);
        source.main.reset();
    }
}

DeferredAudioBackend::Source* DeferredAudioBackend::Find(SourceId id) {
    // This may switch to the device, so callers must test OnDevice after Find, not before.
    Opened();
    const auto it = m_sources.find(id);
    return it == m_sources.end() ? nullptr : &it->second;
}

std::shared_ptr<AudioClip> DeferredAudioBackend::LoadClip(const std::string& resourcePath, const std::string& file) {
    if (!Opened()) {
        auto clip = m_silent.LoadClip(resourcePath, file); // its duration, from the file's header
        {
            std::lock_guard lock(m_mutex);
            if (!m_finished) {
                m_toDecode.push_back(clip);
                return clip;
            }
        }
        TakeResult(); // finished since the check above
    }
    return OnDevice() ? m_device->LoadClip(resourcePath, file) : m_silent.LoadClip(resourcePath, file);
}

SourceId DeferredAudioBackend::CreateSource() {
    Opened();
    Source source;
    if (OnDevice()) source.device = m_device->CreateSource();
    else source.silent = m_silent.CreateSource();
    const SourceId id = m_nextId++;
    m_sources.emplace(id, std::move(source));
    return id;
}

void DeferredAudioBackend::DestroySource(SourceId id) {
    Source* source = Find(id);
    if (!source) return;
    if (OnDevice()) m_device->DestroySource(source->device);
    else m_silent.DestroySource(source->silent);
    m_sources.erase(id);
}

void DeferredAudioBackend::Play(SourceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    Source* source = Find(id);
    if (!source || !clip) return;
    if (OnDevice()) return m_device->Play(source->device, clip, loop, volume);
    m_silent.Play(source->silent, clip, loop, volume);
    source->main = clip;
    source->loop = loop;
    source->mainEnds = loop ? std::numeric_limits<double>::infinity() : m_now + clip->durationSeconds;
    source->volume = volume;
}

void DeferredAudioBackend::PlayOneShot(SourceId id, const std::shared_ptr<AudioClip>& clip, float volume,
                                       float volumeScale) {
    Source* source = Find(id);
    if (!source) return;
    if (OnDevice()) return m_device->PlayOneShot(source->device, clip, volume, volumeScale);
    m_silent.PlayOneShot(source->silent, clip, volume, volumeScale);
    // Kept so that a main voice handed over later starts at the latest volume.
    source->volume = volume;
}

void DeferredAudioBackend::Stop(SourceId id) {
    Source* source = Find(id);
    if (!source) return;
    if (OnDevice()) return m_device->Stop(source->device);
    m_silent.Stop(source->silent);
    source->main.reset();
}

void DeferredAudioBackend::SetVolume(SourceId id, float volume) {
    Source* source = Find(id);
    if (!source) return;
    if (OnDevice()) return m_device->SetVolume(source->device, volume);
    m_silent.SetVolume(source->silent, volume);
    source->volume = volume;
}

bool DeferredAudioBackend::IsPlaying(SourceId id) const {
    const auto it = m_sources.find(id);
    if (it == m_sources.end()) return false;
    // Being const, this does not take a finished result; until another call does, the silent
    // backend answers.
    return OnDevice() ? m_device->IsPlaying(it->second.device) : m_silent.IsPlaying(it->second.silent);
}

void DeferredAudioBackend::Advance(double nowSeconds) {
    // The time is stored first because a hand-over inside Opened compares it with mainEnds.
    m_now = nowSeconds;
    Opened();
}

} // namespace eng::sdl
