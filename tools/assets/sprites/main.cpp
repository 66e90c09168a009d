// Sprite generator: renders every entry of the sprite table to PNG.
//
//   sansu_sprites --out DIR [--emoji-font FILE] [--numeral-font FILE] [--list] [PATH...]
//   sansu_sprites --icons DIR [--numeral-font FILE]
//
// With PATH arguments only those resource paths are made. --icons writes the app icon
// as DIR/sansu-SIZE.png at the desktop's icon sizes instead. Exits non-zero if any
// picture could not be made.
#include "tools/assets/sprites/pictures.hpp"
#include "tools/assets/sprites/resample.hpp"
#include "tools/assets/sprites/sdl_io.hpp"
#include "tools/assets/sprites/sprite_table.hpp"

#include <filesystem>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace sprites;

constexpr int emoji_point_size = 109; // the colour emoji font's bitmap size
constexpr int emoji_canvas = 256;
constexpr int emoji_margin = 12;
constexpr int numeral_point_size = 100;
constexpr int icon_numeral_point_size = 280; // drawn at the icon's largest size, then shrunk
constexpr int icon_sizes[] = {16, 24, 32, 48, 64, 128, 256, 512}; // the hicolor theme's sizes

struct Options {
    std::filesystem::path out;
    std::filesystem::path icons;
    std::string emoji_font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    std::string numeral_font = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    bool list_only = false;
    // Empty means every sprite. Being a set, it ignores a path given twice.
    std::set<std::string> only;
};

// Fails on an unknown option, on an option without its value, and when there is nothing to do:
// sprite paths alone are not enough without a list, output or icon request.
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as it is and moves `i` past it, so the loop does not read the
        // value as a sprite path.
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) return false;
            target = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--out") {
            if (!value(text)) return false;
            options.out = text;
        } else if (arg == "--icons") {
            if (!value(text)) return false;
            options.icons = text;
        } else if (arg == "--emoji-font") {
            if (!value(options.emoji_font)) return false;
        } else if (arg == "--numeral-font") {
            if (!value(options.numeral_font)) return false;
        } else if (arg == "--list") {
            options.list_only = true;
        } else if (!arg.empty() && arg[0] == '-') {
            return false;
        } else {
            options.only.insert(arg);
        }
    }
    return options.list_only || !options.out.empty() || !options.icons.empty();
}

int make_icons(const Options& options) {
    std::string error;
    const auto font = Font::open(options.numeral_font, icon_numeral_point_size, 0, error);
    const auto icon = font ? objects::app_icon(*font, error) : std::nullopt;
    std::error_code fs_error;
    std::filesystem::create_directories(options.icons, fs_error);
    // Gathers three failures in one place: a font that did not open, an icon that was not drawn
    // and a folder that could not be made. The folder's message takes precedence.
    if (!icon || fs_error) {
        std::cerr << "sansu_sprites: app icon: " << (fs_error ? fs_error.message() : error) << '\n';
        return 1;
    }
    for (const int size : icon_sizes) {
        const auto file = options.icons / ("sansu-" + std::to_string(size) + ".png");
        // Each size is made from the full-size picture and not from the previous result, so
        // resampling losses do not add up.
        const Image picture = size == icon->width() ? *icon : resize(*icon, size, size);
        if (!save_png(picture, file.string(), error)) {
            std::cerr << "sansu_sprites: " << file.string() << ": " << error << '\n';
            return 1;
        }
    }
    // Status goes to the error stream, which leaves standard output to the --list paths.
    std::cerr << "sansu_sprites: wrote the app icon at " << std::size(icon_sizes) << " sizes to "
              << options.icons.string() << '\n';
    return 0;
}

// Crops to the visible pixels before fitting, so the final size depends on the picture itself and
// not on the blank space around the glyph.
std::optional<Image> make_emoji(const Font& font, const EmojiPicture& picture, std::string& error) {
    const auto rendered = font.render(picture.utf8, Colour::hex(0x000000), error);
    if (!rendered) return std::nullopt;
    const auto bounds = visible_bounds(*rendered);
    if (!bounds) {
        // Rendering succeeded here, so this case has to supply its own message.
        error = "emoji rendered empty";
        return std::nullopt;
    }
    const Image cropped = crop(*rendered, *bounds);
    return fit_centred(picture.mirrored ? mirror(cropped) : cropped, emoji_canvas, emoji_margin);
}

} // namespace

// Returns 2 for bad arguments, 1 when something could not be opened, drawn or written, and 0
// otherwise. Arguments are checked before SDL starts, so listing works without fonts.
int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << "usage: sansu_sprites --out DIR [--emoji-font FILE] [--numeral-font FILE] [--list] [PATH...]\n"
                     "       sansu_sprites --icons DIR [--numeral-font FILE]\n";
        return 2;
    }
    const auto& table = sprite_table();
    if (options.list_only) {
        for (const auto& entry : table) std::cout << entry.path << '\n';
        return 0;
    }
    // Checks all requested names before any drawing, so one misspelt path ends the run with
    // nothing written.
    for (const auto& wanted : options.only) {
        bool known = false;
        for (const auto& entry : table) known = known || entry.path == wanted;
        if (!known) {
            std::cerr << "sansu_sprites: no sprite named " << wanted << '\n';
            return 2;
        }
    }

    // Declared before the fonts so that it is destroyed after them: locals go in reverse order,
    // and fonts have to be closed while the library is still up.
    SdlSession session;
    if (!session.ok()) {
        std::cerr << "sansu_sprites: cannot start SDL: " << session.error() << '\n';
        return 1;
    }
    // Wins over --out when both are given, and needs only the numeral font.
    if (!options.icons.empty()) return make_icons(options);
    std::string error;
    // Both fonts are opened whatever sprites were requested, so a missing emoji font ends even a
    // run of drawn pictures only.
    const auto emoji_font = Font::open(options.emoji_font, emoji_point_size, 0, error);
    if (!emoji_font) {
        std::cerr << "sansu_sprites: " << error << '\n';
        return 1;
    }
    const auto numeral_font = Font::open(options.numeral_font, numeral_point_size, 0, error);
    if (!numeral_font) {
        std::cerr << "sansu_sprites: " << error << '\n';
        return 1;
    }
    const DrawTools tools{*numeral_font};

    int written = 0, failed = 0;
    for (const auto& entry : table) {
        if (!options.only.empty() && !options.only.count(entry.path)) continue;
        // Keeps the message of an earlier failed sprite from being printed for this one.
        error.clear();
        std::optional<Image> image;
        if (const auto* e = std::get_if<EmojiPicture>(&entry.recipe))
            image = make_emoji(*emoji_font, *e, error);
        else
            image = std::get<DrawnPicture>(entry.recipe).draw(tools, error);

        const std::filesystem::path file = options.out / (entry.path + ".png");
        std::error_code fs_error;
        // Sprite paths can contain folders: "Object/pencil_icon" becomes Object/pencil_icon.png
        // below the output folder, so the parent has to exist before saving.
        std::filesystem::create_directories(file.parent_path(), fs_error);
        if (image && !fs_error && save_png(*image, file.string(), error)) {
            ++written;
            continue;
        }
        // Replaces a drawing error if both steps failed.
        if (fs_error) error = "cannot create " + file.parent_path().string() + ": " + fs_error.message();
        std::cerr << "sansu_sprites: " << entry.path << ": " << error << '\n';
        // One failure does not stop the loop; the remaining sprites are still made, and the exit
        // code reports it at the end.
        ++failed;
    }
    std::cerr << "sansu_sprites: wrote " << written << " sprites to " << options.out.string() << '\n';
    return failed == 0 ? 0 : 1;
}
