#pragma once
// Sprite pictures for the renderer, decoded once per sprite and kept in
// Sprite::backendData: a texture for the renderer to draw, or (software drawing onto a
// surface) the premultiplied picture with its levels, never both. They die with their
// sprite or with this cache, whichever goes first; pictures not drawn for a while are let
// go and decoded again when next needed. A picture that cannot be decoded logs once and
// draws nothing.
//
// Pictures are decoded on the shared worker threads: all those a frame needs together
// (Prepare), and in the background those it will need soon (Prefetch: what a cover
// panel hides), so that a scene's first frames do not wait for them.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

typedef struct SDL_Renderer SDL_Renderer;
typedef struct SDL_Texture SDL_Texture;

namespace eng {
struct Sprite;
}

namespace eng::sdl {

class PictureLevels;

struct SpritePicture {
    SDL_Texture* texture = nullptr; // drawing through the renderer
    PictureLevels* levels = nullptr; // drawing onto a surface
    uint64_t id = 0;                 // unique per decoded picture
    bool opaque = false;             // no pixel lets anything through
    explicit operator bool() const { return texture || levels; }
};

class SpriteTextures {
public:
    enum class Keep { Textures, Pixels };
    // Pictures not drawn for this many frames are let go.
    static constexpr int64_t kIdleFrames = 1800;

    // The renderer is not owned and must outlive this cache.
    SpriteTextures(SDL_Renderer* renderer, Keep keep);
    ~SpriteTextures(); // waits for its background decodes
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The sprite's picture, decoded now if it is not yet (an empty picture when it cannot be).
    SpritePicture Get(Sprite& sprite);
    // Decodes the pictures of these sprites that are not loaded yet, several at a time,
    // and returns when all are.
    void Prepare(const std::vector<Sprite*>& sprites);
    // Starts decoding these in the background; Get and Prepare take the results.
    void Prefetch(const std::vector<std::shared_ptr<Sprite>>& sprites);
    // Ends a drawn frame: takes finished background decodes, lets idle pictures go.
    void EndFrame();

    bool IsLoaded(const Sprite& sprite) const;
    size_t LoadedCount() const;
    size_t PendingCount() const { return m_pending.size(); }

    struct Slot;    // what Sprite::backendData holds
    struct Job;     // one background decode
    struct Decoded; // what a decode gives

private:
    void Install(Sprite& sprite, Decoded decoded);
    // The result of the sprite's background decode, run here if it has not started; false
    // when there is none.
    bool TakePending(Sprite& sprite);
    void EvictIdle();

    SDL_Renderer* m_renderer;
    Keep m_keep;
    uint64_t m_nextId = 1;
    int64_t m_frame = 0;
    std::vector<std::weak_ptr<Slot>> m_slots;          // every slot this cache filled
    std::map<const Sprite*, std::shared_ptr<Job>> m_pending; // background decodes
};

} // namespace eng::sdl
