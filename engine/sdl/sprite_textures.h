#pragma once
// Sprite pictures as renderer textures, loaded once per sprite on first draw and kept
// in Sprite::backendData. The textures die with their sprite or with this cache,
// whichever goes first; a picture that cannot be decoded logs once and draws nothing.
#include <memory>
#include <vector>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace eng {
struct Sprite;
}

namespace eng::sdl {

class SpriteTextures {
public:
    explicit SpriteTextures(SDL_Renderer* renderer); // non-owning: the renderer outlives this
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's texture; null when the picture cannot be loaded.
    SDL_Texture* Get(Sprite& sprite);

    struct Slot; // what Sprite::backendData holds

private:
    SDL_Renderer* m_renderer;
    std::vector<std::weak_ptr<Slot>> m_slots; // every slot this cache filled
};

} // namespace eng::sdl
