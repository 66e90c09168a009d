/*
 * Holds a text and its style as plain state: the setters store what they are given, with no range
 * check and no layout work. Bold and line spacing have getters but no setters.
 */
#pragma once
// A text field: UTF-8 text with colour markup (<color=#RRGGBB> or #RRGGBBAA ... </color>),
// "\r\n" or "\n" as a line break, wrapped inside its object's rectangle.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

// Ordered row by row, so value / 3 is the row and value % 3 the column: MiddleRight is 5, row 1,
// column 2. Keep this order if code computes with the values.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Component {
public:
    void ReadFields(FieldReader& reader) override;

    // Refers to the stored string, so a later SetText changes what the caller sees.
    const std::string& text() const { return m_text; }
    void SetText(std::string value) { m_text = std::move(value); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    // Keeps the tint; a later SetColor overwrites this alpha.
    void SetAlpha(float a) { m_color.a = a; }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    bool bold() const { return m_bold; }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    float lineSpacing() const { return m_lineSpacing; }

private:
    std::string m_text;
    int m_fontSize = 40;
    Color m_color = Color::Black();
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_bold = false;
    // Off by default, unlike Image.
    bool m_raycastTarget = false;
    float m_lineSpacing = 1.0f;
};

} // namespace eng
