#include "engine/sdl/sprite_textures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace eng::sdl {

struct SpriteTextures::Slot {
    const SpriteTextures* owner = nullptr; // the cache whose renderer made `texture`
    SDL_Texture* texture = nullptr;
    bool failed = false;
    ~Slot() {
        if (texture) SDL_DestroyTexture(texture);
    }
};

SpriteTextures::SpriteTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}

SpriteTextures::~SpriteTextures() {
    // Textures belong to this renderer: release them and leave the slots empty so that
    // another renderer loads its own.
    for (auto& weak : m_slots)
        if (auto slot = weak.lock()) {
            if (slot->texture) SDL_DestroyTexture(slot->texture);
            slot->texture = nullptr;
            slot->owner = nullptr;
            slot->failed = false;
        }
}

SDL_Texture* SpriteTextures::Get(Sprite& sprite) {
    auto slot = std::static_pointer_cast<Slot>(sprite.backendData);
    if (slot && slot->owner == this) return slot->failed ? nullptr : slot->texture;

    slot = std::make_shared<Slot>();
    slot->owner = this;
    slot->texture = IMG_LoadTexture(m_renderer, sprite.file.string().c_str());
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
    return slot->texture;
}

} // namespace eng::sdl
