/*
 * Loads sprite pictures on demand or ahead of time and keeps them as textures or as pixel levels,
 * depending on the cache's mode. Prefetch queues decodes for worker threads; Prepare, Get and
 * EndFrame collect the results and pass them to Install, which attaches a slot to the sprite.
 * Workers touch only a Job, while slots, the pending map and the renderer are used without a lock
 * by the thread that calls the cache. The sprite owns its slot and the cache holds weak
 * references, so a picture goes away with its sprite. EndFrame also drives the frame count by
 * which idle pictures are released.
 */
#include "engine/sdl/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/sdl/parallel.h"
#include "engine/sdl/picture_levels.h"
#include "engine/sdl/sdl_handles.h"

namespace eng::sdl {

// Reached through the sprite's backendData. A slot whose owner is not the asking cache counts as
// not loaded, which is how eviction and a change of cache lead to a new load.
struct SpriteTextures::Slot {
    const SpriteTextures* owner = nullptr; // the cache whose renderer made `texture`
    TexturePtr texture;
    std::unique_ptr<PictureLevels> levels;
    uint64_t id = 0;
    bool opaque = false;
    bool failed = false;
    int64_t lastUsed = 0;
};

// A successful decode fills either `surface` or `levels`, and a failed one only `error`. An empty
// value also ends jobs that nobody will read.
struct SpriteTextures::Decoded {
    SurfacePtr surface;                    // ARGB8888, for a texture
    std::unique_ptr<PictureLevels> levels; // for drawing onto a surface
    bool opaque = false;
    std::string error;
};

// The state moves only from queued to running to done, and whoever wins Claim must call Finish, or
// WaitDone blocks forever.
struct SpriteTextures::Job {
    enum State { kQueued, kRunning, kDone };
    // Weak, so a queued decode does not keep the sprite alive; it also shows later whether the
    // address still belongs to the same sprite.
    std::weak_ptr<Sprite> sprite;
    // The path and mode are copied in, so the worker never reads the sprite itself.
    std::filesystem::path file;
    Keep keep = Keep::Textures;
    std::mutex mutex;
    std::condition_variable finished;
    State state = kQueued;
    Decoded result;

    // Claims a queued job for the calling thread.
    bool Claim() {
        std::lock_guard lock(mutex);
        if (state != kQueued) return false;
        state = kRunning;
        return true;
    }
    void Finish(Decoded decoded) {
        std::lock_guard lock(mutex);
        // Stored before the state becomes done and not written again, so a thread that has seen
        // done may take it without the lock.
        result = std::move(decoded);
        state = kDone;
        finished.notify_all();
    }
    void WaitDone() {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return state == kDone; });
    }
    bool Done() {
        std::lock_guard lock(mutex);
        return state == kDone;
    }
};

namespace {

// Uses no state of the cache, which lets workers and the calling thread run it at the same time.
// Failure is returned in `error` and logged only by Install.
SpriteTextures::Decoded DecodeFile(const std::filesystem::path& file, SpriteTextures::Keep keep) {
    SpriteTextures::Decoded decoded;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    // PNG pictures with alpha come as ABGR8888: premultiplied from there without a copy.
    const Uint32 format = loaded->format->format;
    // The pitch must divide by 4 because rows are stepped in whole pixels below. In texture mode
    // this is always false, so `argb` then owns the surface that is handed on.
    const bool direct = keep == SpriteTextures::Keep::Pixels && loaded->pitch % 4 == 0 &&
                        (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888);
    SurfacePtr argb(direct ? nullptr : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_Surface* surface = direct ? loaded.get() : argb.get();
    if (!surface) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    if (SDL_LockSurface(surface) != 0) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    if (keep == SpriteTextures::Keep::Pixels) {
        decoded.levels = std::make_unique<PictureLevels>(SpanImage(
            Premultiply(pixels, surface->w, surface->h, pitch, surface->format->format == SDL_PIXELFORMAT_ABGR8888)));
        decoded.opaque = decoded.levels->full().opaque();
    } else {
        // No runs are built in this mode, so opacity is found by a scan that ends at the first
        // pixel with alpha below 255.
        decoded.opaque = true;
        for (int y = 0; y < surface->h && decoded.opaque; ++y)
            for (int x = 0; x < surface->w; ++x)
                if (pixels[static_cast<ptrdiff_t>(y) * pitch + x] >> 24 != 255) {
                    decoded.opaque = false;
                    break;
                }
    }
    SDL_UnlockSurface(surface);
    if (keep == SpriteTextures::Keep::Textures) decoded.surface = std::move(argb);
    return decoded;
}

// Runs on a worker thread, unless the main thread has claimed the job first.
void RunJob(const std::shared_ptr<SpriteTextures::Job>& job) {
    // A lost claim means another thread has decoded or dropped the job.
    if (!job->Claim()) return;
    job->Finish(DecodeFile(job->file, job->keep));
    // SDL keeps per-thread state (its error text) that only its own threads free.
    SDL_TLSCleanup();
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, Keep keep) : m_renderer(renderer), m_keep(keep) {}

SpriteTextures::~SpriteTextures() {
    // Decodes still queued are done here; none may outlive the cache.
    for (auto& [sprite, job] : m_pending) {
        // A queued job is ended with an empty result and no decode; its worker will find the claim
        // gone. One already running is waited for.
        if (job->Claim()) job->Finish({});
        job->WaitDone();
    }
    // Textures belong to this renderer: release them and leave the slots empty so that
    // another renderer loads its own.
    for (auto& weak : m_slots)
        if (auto slot = weak.lock()) {
            slot->texture.reset();
            slot->levels.reset();
            slot->owner = nullptr;
            slot->failed = false;
        }
}

// A failed slot counts as loaded too, so a broken file is not decoded and logged again at each
// use.
bool SpriteTextures::IsLoaded(const Sprite& sprite) const {
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    return slot && slot->owner == this;
}

size_t SpriteTextures::LoadedCount() const {
    size_t count = 0;
    for (const auto& weak : m_slots)
        if (auto slot = weak.lock(); slot && slot->owner == this && !slot->failed) ++count;
    return count;
}

void SpriteTextures::Install(Sprite& sprite, Decoded decoded) {
    auto slot = std::make_shared<Slot>();
    slot->owner = this;
    slot->id = m_nextId++;
    slot->lastUsed = m_frame;
    slot->opaque = decoded.opaque;
    if (decoded.surface) {
        // Needs the renderer, which is why workers stop at a surface and the texture is made here.
        slot->texture.reset(SDL_CreateTextureFromSurface(m_renderer, decoded.surface.get()));
        if (!slot->texture) decoded.error = SDL_GetError();
    }
    if (slot->texture) {
        SDL_SetTextureBlendMode(slot->texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot->texture.get(), SDL_ScaleModeLinear);
    } else if (decoded.levels) {
        slot->levels = std::move(decoded.levels);
    } else {
        LogError("sprite '" + sprite.resourcePath + "' cannot be drawn: " + decoded.error);
        slot->failed = true;
    }
    // Assigned before the clean-up below, so that a replaced slot with no other holder has already
    // expired and its entry is dropped at once.
    sprite.backendData = slot;
    m_slots.erase(std::remove_if(m_slots.begin(), m_slots.end(), [](const auto& w) { return w.expired(); }),
                  m_slots.end());
    m_slots.push_back(slot);
}

// True only when a picture was installed; on false the caller still has to load the sprite. A job
// no worker has started is decoded right here instead of waiting for its turn.
bool SpriteTextures::TakePending(Sprite& sprite) {
    const auto it = m_pending.find(&sprite);
    if (it == m_pending.end()) return false;
    const std::shared_ptr<Job> job = it->second;
    m_pending.erase(it);
    if (job->Claim()) job->Finish(DecodeFile(job->file, job->keep));
    job->WaitDone();
    // The map is keyed by raw address, so a new sprite can meet the job of a destroyed one; that
    // result is discarded.
    if (job->sprite.lock().get() != &sprite) return false; // another sprite at the same address
    Install(sprite, std::move(job->result));
    return true;
}

void SpriteTextures::Prefetch(const std::vector<std::shared_ptr<Sprite>>& sprites) {
    for (const auto& sprite : sprites) {
        if (!sprite || IsLoaded(*sprite) || m_pending.count(sprite.get())) continue;
        auto job = std::make_shared<Job>();
        job->sprite = sprite;
        job->file = sprite->file;
        job->keep = m_keep;
        m_pending.emplace(sprite.get(), job);
        // The lambda shares ownership of the job, which therefore outlives its removal from
        // m_pending.
        WorkerPool::Shared().Submit([job] { RunJob(job); });
    }
}

// Splits the missing sprites by who decodes them: those whose job can still be claimed, or that
// have none, are decoded here in parallel, the rest are collected from the workers.
void SpriteTextures::Prepare(const std::vector<Sprite*>& sprites) {
    std::vector<Sprite*> missing;
    for (Sprite* sprite : sprites)
        if (sprite && !IsLoaded(*sprite) && std::find(missing.begin(), missing.end(), sprite) == missing.end())
            missing.push_back(sprite);
    if (missing.empty()) return;
    // Background decodes already running are waited for; the others are decoded here,
    // one picture per piece (pieces are taken in order, the slowest bounds the wait).
    std::vector<Sprite*> fresh;
    for (Sprite* sprite : missing) {
        const auto it = m_pending.find(sprite);
        if (it != m_pending.end() && !it->second->Claim()) continue; // running or done: taken below
        if (it != m_pending.end()) {
            it->second->Finish({}); // claimed: decoded here instead
            m_pending.erase(it);
        }
        fresh.push_back(sprite);
    }
    // Sized in advance so that each thread writes only its own elements and needs no lock.
    std::vector<Decoded> decoded(fresh.size());
    const Keep keep = m_keep;
    ParallelFor(static_cast<int>(fresh.size()), std::min<int>(WorkerCount(), static_cast<int>(fresh.size())),
                [&](int begin, int end) {
                    for (int i = begin; i < end; ++i)
                        decoded[static_cast<size_t>(i)] = DecodeFile(fresh[static_cast<size_t>(i)]->file, keep);
                    SDL_TLSCleanup();
                });
    // Installed one after another on the calling thread, because Install changes the slot list and
    // uses the renderer.
    for (size_t i = 0; i < fresh.size(); ++i) Install(*fresh[i], std::move(decoded[i]));
    // Collected last, so that running background decodes overlap with the work above. A sprite
    // whose job proves stale stays unloaded until Get decodes it.
    for (Sprite* sprite : missing)
        if (!IsLoaded(*sprite)) TakePending(*sprite);
}

// Gives borrowed pointers: the slot keeps ownership, and EndFrame may release the picture once the
// sprite has gone unasked for long enough. A sprite that failed to load gives an empty picture.
SpritePicture SpriteTextures::Get(Sprite& sprite) {
    if (!IsLoaded(sprite) && !TakePending(sprite)) Install(sprite, DecodeFile(sprite.file, m_keep));
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    slot->lastUsed = m_frame;
    if (slot->failed) return {};
    SpritePicture picture;
    picture.texture = slot->texture.get();
    picture.levels = slot->levels.get();
    picture.id = slot->id;
    picture.opaque = slot->opaque;
    return picture;
}

void SpriteTextures::EndFrame() {
    ++m_frame;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const std::shared_ptr<Job> job = it->second;
        // Unfinished jobs are left for a later frame, so this never waits for a decode.
        if (!job->Done()) {
            ++it;
            continue;
        }
        it = m_pending.erase(it);
        // The result is dropped when the sprite is gone or already has a picture.
        if (const auto sprite = job->sprite.lock(); sprite && !IsLoaded(*sprite))
            Install(*sprite, std::move(job->result));
    }
    // Idle pictures are looked for only on every 60th frame, so one may stay a little beyond the
    // limit.
    if (m_frame % 60 == 0) EvictIdle();
}

void SpriteTextures::EvictIdle() {
    for (auto& weak : m_slots) {
        const auto slot = weak.lock();
        // Failed slots are passed over: they hold no picture, and clearing their owner would make
        // the broken file load again.
        if (!slot || slot->owner != this || slot->failed || m_frame - slot->lastUsed <= kIdleFrames) continue;
        slot->texture.reset();
        slot->levels.reset();
        // The sprite keeps the emptied slot; with no owner it reads as not loaded, and the next
        // Get installs a new one under a new id.
        slot->owner = nullptr;
    }
}

} // namespace eng::sdl
