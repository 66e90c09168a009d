/*
 * Shows and hides pictures through their local scale alone, at once. The pointer from LoadPicture
 * is handed on to the two Show functions, where null means "hide", so a failed load needs no
 * separate check in between.
 */
#include "contents/common/picture_row.h"

#include "contents/common/counter_grid.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"

namespace sansu {
namespace {

void SetShown(eng::GameObject& object, bool shown) {
    const float scale = shown ? 1.0f : 0.0f;
    object.transform().SetLocalScale({scale, scale, scale});
}

} // namespace

std::shared_ptr<eng::Sprite> LoadPicture(const std::string& resourcePath) {
    return eng::Current().resources().LoadSprite(resourcePath);
}

void ShowPictureRow(eng::GameObject* row, int count, const std::shared_ptr<eng::Sprite>& sprite) {
    if (!row) return;
    // With 10 children and a count of 3, images 0 to 2 get the sprite and images 3 to 9 go to
    // scale 0; a count above 10 simply shows all ten.
    for (int i = 0; i < row->childCount(); ++i) {
        eng::GameObject& image = *row->ChildOrNull(i);
        const bool shown = sprite && i < count;
        if (shown)
            if (auto* picture = image.GetComponent<eng::Image>()) picture->SetSprite(sprite);
        SetShown(image, shown);
    }
    // Passing 0 for a null sprite keeps the arrangement in step with the images just hidden.
    ArrangeCounterRow(row, row->childCount(), sprite ? count : 0, sprite != nullptr);
}

void ShowPicture(eng::GameObject* picture, const std::shared_ptr<eng::Sprite>& sprite) {
    if (!picture) return;
    auto* image = picture->GetComponent<eng::Image>();
    if (!image) {
        eng::LogError("picture '" + picture->name() + "' has no Image; the thing's picture is not shown");
        return;
    }
    if (sprite) image->SetSprite(sprite);
    SetShown(*picture, sprite != nullptr);
}

} // namespace sansu
