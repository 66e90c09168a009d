// Types a text in, character by character.
#include <cmath>

#include "engine/tween/tween_factory.h"
#include "engine/tween/typed_text.h"
#include "engine/ui/text.h"

namespace eng::tween {
namespace {

class TypeTextTween final : public tween_detail::TargetTween {
public:
    TypeTextTween(Text& text, std::string endText) : TargetTween(text), m_text(&text), m_typed(std::move(endText)) {}

    void Apply(float progress) override {
        const float clamped = progress < 0 ? 0.0f : (progress > 1 ? 1.0f : progress);
        const int shown = static_cast<int>(std::lround(clamped * static_cast<float>(m_typed.VisibleCount())));
        if (shown == m_shown) return; // the text changes only when a character appears
        m_shown = shown;
        m_text->SetText(m_typed.Prefix(shown));
    }

private:
    Text* m_text; // valid while TargetAlive()
    tween_detail::TypedText m_typed;
    int m_shown = -1;
};

} // namespace

TweenHandle TypeText(Text& text, std::string endText, float duration) {
    return tween_detail::Make<TypeTextTween>(duration, "TypeText", text, std::move(endText));
}

} // namespace eng::tween
