// The list of every sprite the tool makes: resource path and recipe.
#pragma once

#include "tools/assets/sprites/image.hpp"
#include "tools/assets/sprites/sdl_io.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sprites {

// A picture of a thing taken from the colour emoji font, mirrored left to right where
// the things of a row must all face the same way.
struct EmojiPicture {
    std::string utf8;
    bool mirrored = false;
};

// What a drawing recipe may use besides its own code.
struct DrawTools {
    const Font& numeral_font;
};

// A picture drawn by code; nothing (with `error` set) when it cannot be made.
struct DrawnPicture {
    std::function<std::optional<Image>(const DrawTools&, std::string& error)> draw;
};

struct SpriteEntry {
    std::string path; // resource path, e.g. "Object/apple" -> sprites/Object/apple.png
    std::variant<EmojiPicture, DrawnPicture> recipe;
};

const std::vector<SpriteEntry>& sprite_table();

} // namespace sprites
