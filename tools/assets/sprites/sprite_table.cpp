// One line per sprite. To add a picture, add a line and re-run the tool.
#include "tools/assets/sprites/sprite_table.hpp"

#include "tools/assets/sprites/pictures.hpp"
#include "tools/assets/sprites/style.hpp"

namespace sprites {

namespace {

// Stores only the path and the text, and nothing is rendered here. The mirrored flag keeps its
// default of false.
SpriteEntry emoji(std::string path, std::string utf8) { return {std::move(path), EmojiPicture{std::move(utf8)}}; }
// The animals of the emoji font face left; a thing that faces right is mirrored to match.
SpriteEntry emoji_facing_left(std::string path, std::string utf8) {
    // The second value sets the mirrored flag. It is only recorded in the entry, so the flip is
    // left to whoever carries out the recipe.
    return {std::move(path), EmojiPicture{std::move(utf8), true}};
}

// Takes anything that can be called without arguments and gives an Image. That covers plain
// functions such as objects::leaf as well as small lambdas that fix an argument, such as the
// colour of a button or the area of a figure.
template <typename Draw>
SpriteEntry drawn(std::string path, Draw draw) {
    // Adapts the drawing function to the common recipe signature. The tools and the error text are
    // ignored, and the returned Image always fills the optional, so these recipes never report a
    // failure. The function is captured by copy because the entry outlives this call.
    return {std::move(path), DrawnPicture{[draw](const DrawTools&, std::string&) -> std::optional<Image> { return draw(); }}};
}

// Badges need their own helper because they use the numeral font and can fail, neither of which
// drawn() passes on. The path and the number are given separately and must be kept in step by
// hand.
SpriteEntry badge(std::string path, int number) {
    // Only the number is captured. The font arrives through the tools when the recipe runs, so the
    // table can be built before a font is open, and an error from menu_badge goes straight back to
    // the caller.
    return {std::move(path), DrawnPicture{[number](const DrawTools& tools, std::string& error) {
                return objects::menu_badge(number, tools.numeral_font, error);
            }}};
}

} // namespace

// Gives every caller the same read-only list. Asking for it draws nothing; pictures are made only
// when a recipe is run. The app icon has no entry here, so it has to be made by a direct call to
// objects::app_icon.
const std::vector<SpriteEntry>& sprite_table() {
    using namespace style;
    // Built once, on the first call. The entries are copied out of the braced list, so whatever a
    // recipe captures must be copyable. In the area figures the number at the end of the path is 5
    // less than the area: Menseki_1_1 has 6 squares and Menseki_1_11 has 16. An area beyond 16
    // would come out blank unless area_shapes and the range check in area_figure grow with it.
    static const std::vector<SpriteEntry> table{
        // Things to count and talk about.
        emoji("Object/apple", "🍎"),
        emoji("Object/ninjin", "🥕"),
        emoji("Object/book", "📘"),
        emoji_facing_left("Object/car", "🚗"),
        emoji("Object/ushi", "🐄"),
        emoji("Object/niwatori", "🐓"),
        emoji("Object/fish", "🐟"),
        emoji("Object/strawberry", "🍓"),
        emoji("Object/tomato", "🍅"),
        emoji("Object/grape", "🍇"),
        emoji("Object/watermelon", "🍉"),
        emoji("Object/horse", "🐴"),
        emoji("Object/ball", "⚽"),
        emoji("Object/nashu", "🍆"),

        // Drawn objects.
        drawn("Object/empty", objects::empty),
        drawn("Object/happa", objects::leaf),
        drawn("Object/star", objects::star),
        drawn("Object/circle", objects::circle_mark),
        drawn("Object/cross", objects::cross_mark),
        drawn("Object/pencil_icon", objects::pencil_icon),
        drawn("Object/eraser_icon", objects::eraser_icon),
        drawn("Object/block_red", objects::block_red),
        drawn("Object/cup", objects::cup),
        drawn("Object/bottle", objects::bottle),
        drawn("Object/kettle", objects::kettle),
        badge("Object/Menu_1", 1),
        badge("Object/Menu_2", 2),
        badge("Object/Menu_3", 3),
        badge("Object/Menu_4", 4),
        drawn("Object/Menseki_1_1", [] { return objects::area_figure(6); }),
        drawn("Object/Menseki_1_2", [] { return objects::area_figure(7); }),
        drawn("Object/Menseki_1_3", [] { return objects::area_figure(8); }),
        drawn("Object/Menseki_1_4", [] { return objects::area_figure(9); }),
        drawn("Object/Menseki_1_5", [] { return objects::area_figure(10); }),
        drawn("Object/Menseki_1_6", [] { return objects::area_figure(11); }),
        drawn("Object/Menseki_1_7", [] { return objects::area_figure(12); }),
        drawn("Object/Menseki_1_8", [] { return objects::area_figure(13); }),
        drawn("Object/Menseki_1_9", [] { return objects::area_figure(14); }),
        drawn("Object/Menseki_1_10", [] { return objects::area_figure(15); }),
        drawn("Object/Menseki_1_11", [] { return objects::area_figure(16); }),

        // User-interface kit.
        drawn("UI/button_blue", [] { return ui::button(button_blue); }),
        drawn("UI/button_green", [] { return ui::button(button_green); }),
        drawn("UI/button_orange", [] { return ui::button(button_orange); }),
        drawn("UI/button_pink", [] { return ui::button(button_pink); }),
        drawn("UI/button_yellow", [] { return ui::button(yellow); }),
        drawn("UI/button_red", [] { return ui::button(button_red); }),
        drawn("UI/button_purple", [] { return ui::button(button_purple); }),
        drawn("UI/button_grey", [] { return ui::button(button_grey); }),
        drawn("UI/button_round_blue", [] { return ui::round_button(button_blue); }),
        drawn("UI/button_round_green", [] { return ui::round_button(button_green); }),
        drawn("UI/button_round_orange", [] { return ui::round_button(button_orange); }),
        drawn("UI/button_round_pink", [] { return ui::round_button(button_pink); }),
        drawn("UI/button_round_yellow", [] { return ui::round_button(yellow); }),
        drawn("UI/button_round_red", [] { return ui::round_button(button_red); }),
        drawn("UI/button_round_grey", [] { return ui::round_button(button_grey); }),
        drawn("UI/key", ui::key),
        drawn("UI/box", [] { return ui::box(false); }),
        drawn("UI/box_selected", [] { return ui::box(true); }),
        drawn("UI/box_fill", ui::box_fill),
        drawn("UI/panel", ui::panel),
        drawn("UI/dialog", ui::dialog),
        drawn("UI/white", ui::white_pixel),
        drawn("UI/background", ui::background),
        drawn("UI/background_exercise", ui::background_exercise),
        drawn("UI/star_slot", ui::star_slot),
        drawn("UI/lock", ui::lock),
        drawn("UI/cleared", ui::cleared),
        drawn("UI/dot_on", [] { return ui::dot(true); }),
        drawn("UI/dot_off", [] { return ui::dot(false); }),
        drawn("UI/arrow_left", [] { return ui::arrow(false); }),
        drawn("UI/arrow_right", [] { return ui::arrow(true); }),
        drawn("UI/trace_arrow", ui::trace_arrow),
        drawn("UI/back", ui::back),
        drawn("UI/rays", ui::rays),
        drawn("UI/sparkle", ui::sparkle),
        drawn("UI/tile", ui::tile),
        drawn("UI/ribbon", ui::ribbon),
        drawn("UI/gear", ui::gear),
        drawn("UI/reset", ui::reset),
        drawn("UI/counter_dot", ui::counter_dot),
        drawn("UI/ten_bar", ui::ten_bar),
    };
    // The table is static, so the reference and the entries behind it stay valid after the call,
    // and callers need not copy them.
    return table;
}

} // namespace sprites
