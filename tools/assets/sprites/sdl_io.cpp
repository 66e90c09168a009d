/*
 * Connects the sprite images to SDL: text goes from a font to a premultiplied image, and finished
 * images go out as PNG files with straight alpha. A session starts SDL and SDL_ttf and must exist
 * before a font is opened and until the last copy of it is gone. Surfaces and font handles are
 * owned by small wrappers, so early returns release them. Failures are reported through an error
 * string next to an empty or false result.
 */
#include "tools/assets/sprites/sdl_io.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sprites {

SdlSession::SdlSession() {
    // No SDL subsystem is requested, so no video or audio device is needed.
    if (SDL_Init(0) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (TTF_Init() != 0) {
        // The message is copied before SDL_Quit, which may discard it. Since SDL is shut down
        // here, `ok_` stays false and the destructor has nothing left to undo.
        error_ = TTF_GetError();
        SDL_Quit();
        return;
    }
    ok_ = true;
}

SdlSession::~SdlSession() {
    if (!ok_) return;
    // Shuts down in the reverse order of the constructor.
    TTF_Quit();
    SDL_Quit();
}

// Copies of a Font share one Handle, and the font closes with the last of them. Copying the Handle
// itself is barred because two would close the same TTF_Font.
struct Font::Handle {
    explicit Handle(TTF_Font* f) : font(f) {}
    ~Handle() { TTF_CloseFont(font); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    TTF_Font* font;
};

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Clamps first, then rounds to nearest: 0.5 becomes 128, and 1.2 becomes 255.
std::uint8_t to_byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

} // namespace

std::optional<Font> Font::open(const std::string& path, int point_size, int index, std::string& error) {
    TTF_Font* font = TTF_OpenFontIndex(path.c_str(), point_size, index);
    if (font == nullptr) {
        error = "cannot open font " + path + ": " + TTF_GetError();
        return std::nullopt;
    }
    return Font(std::make_shared<Handle>(font));
}

std::optional<Image> Font::render(const std::string& utf8, Colour colour, std::string& error) const {
    // The text is rendered opaque; `colour.a` is applied per pixel below, which makes it work for
    // colour glyphs too.
    const SDL_Color c{to_byte(colour.r), to_byte(colour.g), to_byte(colour.b), 255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(handle_->font, utf8.c_str(), c));
    if (!rendered) {
        error = std::string("cannot render text: ") + TTF_GetError();
        return std::nullopt;
    }
    // RGBA32 means bytes in the order R, G, B, A on either endianness, which the byte indexing
    // below relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = std::string("cannot convert surface: ") + SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    bool any = false;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* px = row + x * 4;
            const Colour straight{px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f * colour.a};
            image.at(x, y) = straight.premultiplied();
            // Tests the glyph's own alpha, before `colour.a` is multiplied in.
            any = any || px[3] != 0;
        }
    }
    if (!any) {
        error = "text '" + utf8 + "' rendered no visible pixel (glyph missing from the font?)";
        return std::nullopt;
    }
    return image;
}

namespace {

// Straight colours of an image. Fully clear pixels take the colour of a
// neighbouring visible pixel, so a scaled sprite gets no dark fringe.
std::vector<Colour> straight_colours_with_bleed(const Image& image) {
    const int w = image.width();
    const int h = image.height();
    std::vector<Colour> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::vector<bool> known(out.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba& p = image.at(x, y);
            const std::size_t i = static_cast<std::size_t>(y) * w + x;
            const float a = std::clamp(p.a, 0.0f, 1.0f);
            // Tests the alpha as it will be saved: anything that rounds to byte 0 counts as clear.
            // This also keeps zero out of the divisions below.
            if (to_byte(a) == 0) {
                out[i] = {0, 0, 0, 0};
                continue;
            }
            out[i] = {p.r / a, p.g / a, p.b / a, a};
            known[i] = true;
        }
    constexpr int bleed_passes = 4;
    for (int pass = 0; pass < bleed_passes; ++pass) {
        // New finds go into `next`, so a pass reads just the pixels known before it. Colour
        // therefore spreads one pixel per pass, 4 in total, whatever the scan direction.
        std::vector<bool> next = known;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w + x;
                if (known[i]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * w + nx;
                        if (!known[j]) continue;
                        r += out[j].r;
                        g += out[j].g;
                        b += out[j].b;
                        ++n;
                    }
                if (n == 0) continue;
                // Takes the mean of the known neighbours, diagonals included: reds of 1.0 and 0.5
                // give 0.75. Alpha stays 0, so the pixel remains invisible.
                out[i] = {r / n, g / n, b / n, 0};
                next[i] = true;
            }
        known = std::move(next);
    }
    return out;
}

} // namespace

bool save_png(const Image& image, const std::string& path, std::string& error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = std::string("cannot create surface: ") + SDL_GetError();
        return false;
    }
    // PNG stores straight alpha, so the premultiplied colours are divided back before they are
    // written.
    const std::vector<Colour> colours = straight_colours_with_bleed(image);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < image.width(); ++x) {
            const Colour& c = colours[static_cast<std::size_t>(y) * image.width() + x];
            std::uint8_t* px = row + x * 4;
            px[0] = to_byte(c.r);
            px[1] = to_byte(c.g);
            px[2] = to_byte(c.b);
            px[3] = to_byte(c.a);
        }
    }
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        error = "cannot write " + path + ": " + IMG_GetError();
        return false;
    }
    return true;
}

} // namespace sprites
