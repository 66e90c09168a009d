/*
 * Puts the two signs of a mixed question on screen; each text is looked up and written on its own,
 * so a missing one leaves the other still written.
 */
#include "contents/calc/three_number_parts.h"

#include "contents/calc/three_number_draws.h"
#include "contents/common/mode_parts.h"
#include "engine/ui/text.h"

namespace sansu {

void WriteOperatorPattern(eng::GameObject* first, eng::GameObject* second, bool leftPlus, std::string_view who) {
    if (eng::Text* text = TextOn(first, who))
        text->SetText(std::string(FirstSign(ThreeNumberKind::Mixed, leftPlus)));
    if (eng::Text* text = TextOn(second, who))
        text->SetText(std::string(SecondSign(ThreeNumberKind::Mixed, leftPlus)));
}

} // namespace sansu
