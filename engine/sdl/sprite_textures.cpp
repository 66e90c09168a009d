#include "engine/sdl/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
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

SpritePicture SpriteTextures::Get(Sprite& sprite) {
    auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    if (!slot || slot->owner != this) {
        slot = std::make_shared<Slot>();
        slot->owner = this;
        slot->id = m_nextId++;
        SDL_Surface* loaded = IMG_Load(sprite.file.string().c_str());
        SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (surface) {
            slot->texture = SDL_CreateTextureFromSurface(m_renderer, surface);
            if (m_keepPixels && SDL_LockSurface(surface) == 0) {
                slot->pixels = std::make_unique<PremultipliedImage>(
                    Premultiply(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4));
                SDL_UnlockSurface(surface);
            }
            SDL_FreeSurface(surface);
        }
        if (!slot->texture) {
            LogError("sprite '" + sprite.resourcePath + "' cannot be drawn: " + IMG_GetError());
            slot->failed = true;
        } else {
            SDL_SetTextureBlendMode(slot->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(slot->texture, SDL_ScaleModeLinear);
        }
        sprite.backendData = slot;
        m_slots.erase(std::remove_if(m_slots.begin(), m_slots.end(), [](const auto& w) { return w.expired(); }),
                      m_slots.end());
        m_slots.push_back(slot);
    }
    if (slot->failed) return {};
    return {slot->texture, slot->pixels.get(), slot->id};
}

} // namespace eng::sdl
