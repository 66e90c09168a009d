/*
 * Finds the text and the counter row inside an answer box, shows or hides the row's images, and
 * speaks the number a box displays. The lookups return null on failure, and the row and speech
 * functions work on the objects they are handed without keeping any state.
 */
#include "contents/common/answer_boxes.h"

#include <string>

#include "contents/common/counter_grid.h"
#include "contents/common/number_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "shell/sound_maneger.h"

namespace sansu {
namespace {

// A null box gives null without a log line; a box that lacks the child is logged with its name and
// the index.
eng::GameObject* BoxChild(eng::GameObject* box, int index, std::string_view who, std::string_view what) {
    if (!box) return nullptr;
    eng::GameObject* child = box->ChildOrNull(index);
    if (!child)
        eng::LogError(std::string(who) + ": box '" + box->name() + "' has no " + std::string(what) + " (child " +
                      std::to_string(index) + ")");
    return child;
}

// For n = 3 in a row of five, images 0 to 2 get scale 1 and images 3 and 4 get 0. An n above the
// row's size shows the whole row, and 0 or less hides it.
void ScaleRowImages(eng::GameObject* row, int shownCount) {
    if (!row) return;
    for (int i = 0; i < row->childCount(); ++i) {
        const float scale = i < shownCount ? 1.0f : 0.0f;
        row->ChildOrNull(i)->transform().SetLocalScale({scale, scale, scale});
    }
}

} // namespace

eng::Text* BoxText(eng::GameObject* box, std::string_view who) {
    eng::GameObject* child = BoxChild(box, 0, who, "text");
    if (!child) return nullptr;
    auto* text = child->GetComponent<eng::Text>();
    if (!text) eng::LogError(std::string(who) + ": the text object of box '" + box->name() + "' has no Text");
    return text;
}

eng::GameObject* BoxCounterRow(eng::GameObject* box, std::string_view who) {
    return BoxChild(box, 1, who, "counter row");
}

void LayoutCounterRow(eng::GameObject* row, int n) {
    ScaleRowImages(row, n);
    if (row) ArrangeCounterRow(row, row->childCount(), n, true);
}

void HideCounterRow(eng::GameObject* row) {
    ScaleRowImages(row, 0);
    ArrangeCounterRow(row, 0, 0, false);
}

void ReadAloudBox(eng::GameObject& box, std::string_view who) {
    eng::Text* text = BoxText(&box, who);
    if (!text || text->text().empty()) return;
    const std::optional<int> number = ParseDecimal(text->text());
    // This tests whether parsing succeeded, not the value, so a box showing 0 is still read aloud.
    if (!number) {
        eng::LogWarning(std::string(who) + ": box '" + box.name() + "' shows '" + text->text() +
                        "', which is no number; nothing is read");
        return;
    }
    if (auto* sound = CSoundManeger::Instance()) sound->PlaySound(*number);
}

} // namespace sansu
