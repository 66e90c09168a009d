// One frame of a busy scene drawn on the software renderer at the reference size:
// a full-screen background, 200 sprites (a fifth of them rotated) and 20 texts.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/sdl/font_cache.h"
#include "engine/sdl/font_locator.h"
#include "engine/sdl/offscreen_target.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_session.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

namespace fs = std::filesystem;

// Draws a filled disc with a soft edge on a transparent ground. Alpha falls from full to zero over
// the last pixel of the radius: at size 128 the radius is 64, so a pixel centre 63.5 from the
// middle gets 0.5 * 255, cut to 127.
void WriteSprite(const fs::path& file, int size, uint32_t rgb) {
    fs::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float r = size * 0.5f, d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            const auto alpha = static_cast<uint32_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
            // The pitch is in bytes and may be larger than size * 4, so the row is found with a
            // byte pointer and only then indexed in 32-bit pixels.
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = (alpha << 24) | rgb;
        }
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

class BusyScene {
public:
    explicit BusyScene(int textCount = 20, int spriteCount = 200, bool rotate = true) {
        m_dir = fs::temp_directory_path() / ("sansu-bench-" + std::to_string(::getpid()));
        // Ten tints, from 0x203040 to 0xDDC091 for i = 9. No channel overflows into the next, and
        // the top byte stays zero, as it must because WriteSprite puts the alpha there with an OR.
        for (int i = 0; i < 10; ++i)
            WriteSprite(m_dir / "sprites" / "Bench" / ("s" + std::to_string(i) + ".png"), 128,
                        0x203040u + static_cast<uint32_t>(i) * 0x151009u);
        WriteSprite(m_dir / "sprites" / "Bench" / "bg.png", 256, 0xF0E8D0);
        m_session = eng::sdl::SdlSession::Start(eng::sdl::SdlSession::kNone);
        eng::RuntimeOptions options;
        options.assetsDir = m_dir;
        m_runtime = std::make_unique<eng::Runtime>(std::move(options));
        // The renderer below is built on this target's renderer and surface, so the target has to
        // exist first and outlive it.
        m_target = eng::sdl::OffscreenTarget::Create(750, 1334);
        m_renderer = std::make_unique<eng::sdl::SceneRenderer>(
            m_target->renderer(), std::make_shared<eng::sdl::FontCache>(eng::sdl::FindJapaneseFonts()),
            m_target->surface());

        eng::GameObject& canvas = m_runtime->CreateObject("Canvas");
        canvas.AddComponent<eng::Canvas>();
        canvas.AddComponent<eng::CanvasScaler>();
        eng::GameObject& bg = m_runtime->CreateObject("Background", &canvas);
        bg.transform().SetStretch(true);
        bg.AddComponent<eng::Image>()->SetSprite(m_runtime->resources().LoadSprite("Bench/bg"));
        for (int i = 0; i < spriteCount; ++i) {
            eng::GameObject& o = m_runtime->CreateObject("Sprite", &canvas);
            // Positions, sizes and angles come from the index, so each run draws the same picture.
            // Sprite 10 lies at x = 970 % 700 - 350 = -80 and y = 610 - 625 = -15, has size 80 +
            // 130 % 80 = 130 and is turned by 70 degrees.
            o.transform().SetLocalPosition({static_cast<float>((i * 97) % 700 - 350),
                                            static_cast<float>((i * 61) % 1250 - 625), 0});
            const float size = 80.0f + static_cast<float>((i * 13) % 80);
            o.transform().SetSize({size, size});
            if (rotate && i % 5 == 0) o.transform().SetLocalRotationZ(static_cast<float>(i * 7 % 360));
            // The sprites take the ten pictures in turn, so neighbours in the draw order have
            // different textures.
            o.AddComponent<eng::Image>()->SetSprite(
                m_runtime->resources().LoadSprite("Bench/s" + std::to_string(i % 10)));
        }
        for (int i = 0; i < textCount; ++i) {
            eng::GameObject& o = m_runtime->CreateObject("Text", &canvas);
            // One line every 60 units downwards: the first text is at 600 and the twentieth at
            // -540.
            o.transform().SetLocalPosition({0, 600.0f - 60.0f * static_cast<float>(i), 0});
            o.transform().SetSize({700, 60});
            auto* text = o.AddComponent<eng::Text>();
            text->SetText("<color=#ff0000>りんご</color>が " + std::to_string(i) + " こ あります。");
            text->SetFontSize(40);
            // A plain pointer to a component that belongs to the runtime's object; it is valid
            // only as long as m_runtime lives.
            m_texts.push_back(text);
        }
        // The only step the scene gets. Frame draws without stepping, so the timing holds no scene
        // update.
        m_runtime->Step(1.0f / 60);
    }
    ~BusyScene() {
        // Torn down from user to provider: the renderer uses the target, and the SDL session has
        // to outlast everything made under it. The folder goes last.
        m_renderer.reset();
        m_runtime.reset();
        m_target.reset();
        m_session.reset();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // Draw and Flush are timed together, so that drawing commands still waiting in a batch are
    // counted in the frame that made them.
    void Frame() {
        m_renderer->Draw(*m_runtime);
        m_target->Flush();
    }
    std::vector<eng::Text*>& texts() { return m_texts; }

private:
    fs::path m_dir;
    std::unique_ptr<eng::sdl::SdlSession> m_session;
    std::unique_ptr<eng::Runtime> m_runtime;
    std::unique_ptr<eng::sdl::OffscreenTarget> m_target;
    std::unique_ptr<eng::sdl::SceneRenderer> m_renderer;
    std::vector<eng::Text*> m_texts;
};

// Steady state: textures and text layouts are cached.
void BM_Frame200Sprites20Texts(benchmark::State& state) {
    BusyScene scene;
    // The first frame is drawn outside the timing because it has to fill the caches.
    scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_Frame200Sprites20Texts)->Unit(benchmark::kMillisecond);

// The same frame in parts: sprites only, texts only, and no rotated sprites.
void BM_FramePart(benchmark::State& state) {
    // The arguments are the text count, the sprite count and a flag for rotation, in the order of
    // the names below. The case 0, 0, 0 leaves only the background and gives the base cost to
    // subtract from the others.
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    scene.Frame();
    for (auto _ : state) scene.Frame();
}
BENCHMARK(BM_FramePart)
    ->ArgNames({"texts", "sprites", "rotated"})
    ->Args({0, 200, 1})
    ->Args({20, 0, 0})
    ->Args({20, 200, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond);

// Every text changes every frame (a counting animation): layouts and run textures are
// made anew each frame.
void BM_Frame200SpritesChangingTexts(benchmark::State& state) {
    BusyScene scene;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The number differs for every text and frame, for example 305 for text 5 in frame 3. With
        // the default 20 texts no string comes up twice, so a layout cached by its string cannot
        // be used again.
        for (size_t i = 0; i < scene.texts().size(); ++i)
            scene.texts()[i]->SetText("りんごが " + std::to_string(frame * 100 + static_cast<int>(i)) + " こ");
        scene.Frame();
    }
}
BENCHMARK(BM_Frame200SpritesChangingTexts)->Unit(benchmark::kMillisecond);

} // namespace
