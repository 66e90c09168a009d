#include "engine/sdl/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/sdl/parallel.h"
#include "engine/sdl/resample.h"

namespace eng::sdl {

struct SpriteTextures::Slot {
    const SpriteTextures* owner = nullptr; // the cache whose renderer made `texture`
    SDL_Texture* texture = nullptr;
    std::unique_ptr<PremultipliedImage> pixels;
    uint64_t id = 0;
    bool failed = false;
    ~Slot() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, bool keepPixels)
    : m_renderer(renderer), m_keepPixels(keepPixels) {}

SpriteTextures::~SpriteTextures() {
    // Textures belong to this renderer: release them and leave the slots empty so that
    // another renderer loads its own.
    for (auto& weak : m_slots)
        if (auto slot = weak.lock()) {
            if (slot->texture) SDL_DestroyTexture(slot->texture);
            slot->texture = nullptr;
            slot->pixels.reset();
            slot->owner = nullptr;
            slot->failed = false;
        }
}

struct SpriteTextures::Decoded {
    SDL_Surface* surface = nullptr; // ARGB8888; owned until Install
    std::unique_ptr<PremultipliedImage> pixels;
    std::string error;
};

bool SpriteTextures::IsLoaded(const Sprite& sprite) const {
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    return slot && slot->owner == this;
}

SpriteTextures::Decoded SpriteTextures::Decode(const Sprite& sprite, bool keepPixels) {
    Decoded decoded;
    SDL_Surface* loaded = IMG_Load(sprite.file.string().c_str());
    if (!loaded) {
        decoded.error = IMG_GetError();
        return decoded;
    }
    decoded.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!decoded.surface) {
        decoded.error = SDL_GetError();
        return decoded;
    }
    if (keepPixels && SDL_LockSurface(decoded.surface) == 0) {
        decoded.pixels = std::make_unique<PremultipliedImage>(Premultiply(
            static_cast<const uint32_t*>(decoded.surface->pixels), decoded.surface->w, decoded.surface->h,
            decoded.surface->pitch / 4));
        SDL_UnlockSurface(decoded.surface);
    }
    return decoded;
}

void SpriteTextures::Install(Sprite& sprite, Decoded decoded) {
    auto slot = std::make_shared<Slot>();
    slot->owner = this;
    slot->id = m_nextId++;
    if (decoded.surface) {
        slot->texture = SDL_CreateTextureFromSurface(m_renderer, decoded.surface);
        if (!slot->texture) decoded.error = SDL_GetError();
        SDL_FreeSurface(decoded.surface);
    }
    if (!slot->texture) {
        LogError("sprite '" + sprite.resourcePath + "' cannot be drawn: " + decoded.error);
        slot->failed = true;
    } else {
        SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(slot->texture, SDL_ScaleModeLinear);
        slot->pixels = std::move(decoded.pixels);
    }
    sprite.backendData = slot;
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
                    for (int i = begin; i < end; ++i) decoded[static_cast<size_t>(i)] = Decode(*pending[static_cast<size_t>(i)], keepPixels);
                });
    for (size_t i = 0; i < pending.size(); ++i) Install(*pending[i], std::move(decoded[i]));
}

SpritePicture SpriteTextures::Get(Sprite& sprite) {
    if (!IsLoaded(sprite)) Install(sprite, Decode(sprite, m_keepPixels));
    const auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    if (slot->failed) return {};
    return {slot->texture, slot->pixels.get(), slot->id};
}

} // namespace eng::sdl
