#pragma once
// A picture drawn in its object's rectangle, tinted by a colour.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

struct Sprite;

class Image : public Component {
public:
    void ReadFields(FieldReader& reader) override;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    // Loads by resource path ("Object/apple"); a missing sprite logs and clears.
    void SetSpritePath(const std::string& resourcePath);

    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    void SetAlpha(float a) { m_color.a = a; }

    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool on) { m_raycastTarget = on; }
    // Keep the sprite's aspect inside the rectangle instead of stretching it.
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool on) { m_preserveAspect = on; }
    // Nine-slice border in sprite pixels (0: stretch the whole picture).
    int sliceBorder() const { return m_sliceBorder; }

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_raycastTarget = true;
    bool m_preserveAspect = false;
    int m_sliceBorder = 0;
};

} // namespace eng
