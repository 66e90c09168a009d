/*
 * Loads sprite files into textures that hang on the sprites themselves. Decode does the file and
 * pixel work without the renderer, so Prepare can spread it over threads, while Install makes the
 * texture on the calling thread; Get runs the same two steps for a single sprite that has no
 * picture yet. The cache holds weak references to the slots, through which its destructor empties
 * those still alive.
 */
#include "engine/sdl/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/sdl/parallel.h"
#include "engine/sdl/resample.h"
#include "engine/sdl/sdl_handles.h"

namespace eng::sdl {

struct SpriteTextures::Slot {
    const SpriteTextures* owner = nullptr; // the cache whose renderer made `texture`
    TexturePtr texture;
    std::unique_ptr<PremultipliedImage> pixels;
    uint64_t id = 0;
    // A failed picture still gets a slot with its owner set, so IsLoaded is true and the file is
    // not read and logged again on the next draw.
    bool failed = false;
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool keepPixels)
    : m_renderer(renderer), m_keepPixels(keepPixels) {}

SpriteTextures::~SpriteTextures() {
    // Textures belong to this renderer: release them and leave the slots empty so that
    // another renderer loads its own.
    for (auto& weak : m_slots)
        if (auto slot = weak.lock()) {
            slot->texture.reset();
            slot->pixels.reset();
            // Sprites may outlive this cache. Clearing the owner makes IsLoaded false for the next
            // cache, even one created at the same address.
            slot->owner = nullptr;
            slot->failed = false;
        }
}

struct SpriteTextures::Decoded {
    SurfacePtr surface; // ARGB8888
    std::unique_ptr<PremultipliedImage> pixels;
    std::string error;
};

bool SpriteTextures::IsLoaded(const Sprite& sprite) const {
    // The cast is unchecked: backendData must be null or hold a Slot.
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    return slot && slot->owner == this;
}

// Runs on worker threads during Prepare, so it is static and takes keepPixels as a value. Errors
// are copied out at once, because SDL keeps its error text per thread and Install runs on another
// one.
SpriteTextures::Decoded SpriteTextures::Decode(const Sprite& sprite, bool keepPixels) {
    Decoded decoded;
    const SurfacePtr loaded(IMG_Load(sprite.file.string().c_str()));
    if (!loaded) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    decoded.surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!decoded.surface) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    if (keepPixels && SDL_LockSurface(decoded.surface.get()) == 0) {
        // The pitch is in bytes and Premultiply gets it in pixels of 4 bytes: a pitch of 400
        // becomes a stride of 100.
        decoded.pixels = std::make_unique<PremultipliedImage>(Premultiply(
            static_cast<const uint32_t*>(decoded.surface->pixels), decoded.surface->w, decoded.surface->h,
            decoded.surface->pitch / 4));
        SDL_UnlockSurface(decoded.surface.get());
    }
    return decoded;
}

void SpriteTextures::Install(Sprite& sprite, Decoded decoded) {
    auto slot = std::make_shared<Slot>();
    slot->owner = this;
    slot->id = m_nextId++;
    if (decoded.surface) {
        slot->texture.reset(SDL_CreateTextureFromSurface(m_renderer, decoded.surface.get()));
        if (!slot->texture) decoded.error = SDL_GetError();
    }
    // Reached both when decoding failed and when the texture could not be made; decoded.error
    // holds the reason of whichever step failed.
    if (!slot->texture) {
        LogError("sprite '" + sprite.resourcePath + "' cannot be drawn: " + decoded.error);
        slot->failed = true;
    } else {
        SDL_SetTextureBlendMode(slot->texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot->texture.get(), SDL_ScaleModeLinear);
        slot->pixels = std::move(decoded.pixels);
    }
    sprite.backendData = slot;
    // Removing expired entries at each install keeps the list from growing as sprites come and go.
    m_slots.erase(std::remove_if(m_slots.begin(), m_slots.end(), [](const auto& w) { return w.expired(); }),
                  m_slots.end());
    m_slots.push_back(slot);
}

void SpriteTextures::Prepare(const std::vector<Sprite*>& sprites) {
    std::vector<Sprite*> pending;
    for (Sprite* sprite : sprites)
        if (sprite && !IsLoaded(*sprite) && std::find(pending.begin(), pending.end(), sprite) == pending.end())
            pending.push_back(sprite);
    if (pending.size() < 2) return; // one picture gains nothing from a thread
    std::vector<Decoded> decoded(pending.size());
    const bool keepPixels = m_keepPixels;
    // One picture per piece: pieces are taken in order, the slowest bounds the wait.
    ParallelFor(static_cast<int>(pending.size()), std::min<int>(WorkerCount(), static_cast<int>(pending.size())),
                [&](int begin, int end) {
                    // Pieces cover separate indices, so the workers write to different elements of
                    // the presized vector and need no lock.
                    for (int i = begin; i < end; ++i)
                        decoded[static_cast<size_t>(i)] = Decode(*pending[static_cast<size_t>(i)], keepPixels);
                    // SDL keeps per-thread state (its error text) that only its own threads free.
                    if (begin != 0) SDL_TLSCleanup();
                });
    // SDL renderer calls belong on the renderer's own thread, so textures are made here and not in
    // the workers.
    for (size_t i = 0; i < pending.size(); ++i) Install(*pending[i], std::move(decoded[i]));
}

SpritePicture SpriteTextures::Get(Sprite& sprite) {
    if (!IsLoaded(sprite)) Install(sprite, Decode(sprite, m_keepPixels));
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    if (slot->failed) return {};
    // Both pointers are borrowed from the slot and end with it or with this cache.
    return {slot->texture.get(), slot->pixels.get(), slot->id};
}

} // namespace eng::sdl
