/*
 * Gives the easy level its picture list and draws one name per question, independently of the
 * last, so a picture may come twice running.
 */
#include "contents/numbers/menu3_1_modes.h"

#include "engine/core/runtime.h"
#include "engine/services/random.h"

namespace sansu {

void CMenu3_1ContentsSceneEasyMode::BuildTables() {
    strImageName = {"Object/apple", "Object/ball",       "Object/book",       "Object/car",   "Object/horse",
                    "Object/grape", "Object/watermelon", "Object/strawberry", "Object/tomato"};
}

std::string CMenu3_1ContentsSceneEasyMode::DrawPicture() {
    if (strImageName.empty()) return {};
    // Nine names give an index of 0 to 8, as the upper end is excluded.
    const int index = eng::Current().random().Range(0, static_cast<int>(strImageName.size()));
    return strImageName[index];
}

} // namespace sansu
