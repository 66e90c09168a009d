// The only part of the sprite tool that talks to SDL: font rendering and PNG output.
#pragma once

#include "tools/assets/sprites/image.hpp"

#include <memory>
#include <optional>
#include <string>

namespace sprites {

// Keeps SDL and SDL_ttf initialised while alive.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

private:
    bool ok_ = false;
    std::string error_;
};

class Font {
public:
    // Opens face `index` of a font file at `point_size`; nothing (with `error` set) on failure.
    static std::optional<Font> open(const std::string& path, int point_size, int index, std::string& error);

    // Renders UTF-8 text (colour fonts keep their own colours); nothing when no pixel is drawn.
    std::optional<Image> render(const std::string& utf8, Colour colour, std::string& error) const;

private:
    struct Handle;
    explicit Font(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}
    std::shared_ptr<Handle> handle_;
};

// Writes an 8-bit RGBA PNG (straight alpha); false with `error` set on failure.
bool save_png(const Image& image, const std::string& path, std::string& error);

} // namespace sprites
