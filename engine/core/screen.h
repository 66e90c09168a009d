#pragma once
// The screen in pixels and the canvas scaling that maps it to canvas units.
// Canvas units: reference 750 x 1334, origin at the screen centre, y up.
#include "engine/core/math.h"

namespace eng {

inline constexpr Vec2 kReferenceResolution{750, 1334};

class Screen {
public:
    Vec2 SizePixels() const { return m_size; }
    float Width() const { return m_size.x; }
    float Height() const { return m_size.y; }
    void SetSizePixels(Vec2 size) { m_size = size; }

    // Pixels per canvas unit for a scaler with the given match (0 fits the reference
    // width, 1 the reference height; blended logarithmically in between).
    float ScaleFactor(float match) const;
    // The screen's size in canvas units for that match.
    Vec2 CanvasSize(float match) const;
    // The match nearest to `match` whose scale keeps `area` (canvas units, at most the
    // reference size) wholly on screen: `match` itself when the area fits at its scale.
    float MatchKeepingVisible(Vec2 area, float match) const;
    // Height divided by width; 0 while the screen has no size.
    float HeightToWidth() const { return m_size.x > 0 && m_size.y > 0 ? m_size.y / m_size.x : 0.0f; }
    // Pixel position (origin top left, y down) to canvas units and back.
    Vec2 PixelToCanvas(Vec2 pixel, float match) const;
    Vec2 CanvasToPixel(Vec2 point, float match) const;

    // The main camera's match: the scale that non-canvas objects and screen-to-world
    // mapping use.
    float CameraMatch() const { return m_cameraMatch; }
    void SetCameraMatch(float match) { m_cameraMatch = match; }
    Vec3 ScreenToWorld(Vec2 pixel, float depth = 0) const;

private:
    Vec2 m_size = kReferenceResolution;
    float m_cameraMatch = 1.0f;
};

} // namespace eng
