#pragma once
// Sprite pictures for the renderer, decoded once per sprite on first draw and kept in
// Sprite::backendData: the texture, and for the software renderer also the premultiplied
// pixels that transformed copies are made from. They die with their sprite or with this
// cache, whichever goes first; a picture that cannot be decoded logs once and draws
// nothing.
#include <cstdint>
#include <memory>
#include <vector>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace eng {
struct Sprite;
}

namespace eng::sdl {

struct PremultipliedImage;

struct SpritePicture {
    SDL_Texture* texture = nullptr;              // null: nothing to draw
    const PremultipliedImage* pixels = nullptr;  // only when pixels are kept
    uint64_t id = 0;                             // unique per decoded picture
};

class SpriteTextures {
public:
    // `keepPixels`: also keep premultiplied pixels (software renderer). The renderer is
    // not owned and must outlive this cache.
    SpriteTextures(SDL_Renderer* renderer, bool keepPixels);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    SpritePicture Get(Sprite& sprite);
    // Decodes the pictures of these sprites that are not loaded yet, several at a time,
    // so that a scene's first frame does not wait for them one by one.
    void Prepare(const std::vector<Sprite*>& sprites);

    struct Slot; // what Sprite::backendData holds

private:
    struct Decoded;
    bool IsLoaded(const Sprite& sprite) const;
    static Decoded Decode(const Sprite& sprite, bool keepPixels);
    void Install(Sprite& sprite, Decoded decoded);

    SDL_Renderer* m_renderer;
    bool m_keepPixels;
    uint64_t m_nextId = 1;
    std::vector<std::weak_ptr<Slot>> m_slots; // every slot this cache filled
};

} // namespace eng::sdl
