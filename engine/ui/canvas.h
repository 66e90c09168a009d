#pragma once
// Canvas: the root of a drawn layer. Its sort order decides which layer lies on top; a
// root canvas takes the screen's size in canvas units. CanvasScaler holds the match value
// (0 fit width, 1 fit height) that maps the reference 750 x 1334 to the screen, an
// optional other match for tall screens, and the layer's safe area: the part of the
// canvas that holds what must be read or pressed, which the layer's scale always keeps on
// screen. CanvasGroup multiplies alpha down its subtree and can stop it from catching taps.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/screen.h"

namespace eng {

class Canvas : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    void Awake() override;
    int sortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    // The match the layer is drawn with: its scaler's `DrawnMatch`, or the camera's.
    float Match() const;

private:
    int m_sortOrder = 0;
};

class CanvasScaler : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    // The match for the current screen: the tall-screen match when one is set and the
    // screen is taller than its ratio, else the scaler's own.
    float matchWidthOrHeight() const;
    void SetMatchWidthOrHeight(float match);
    // From now on, screens whose height divided by width is above `ratio` use `match`.
    void SetTallScreenMatch(float ratio, float match);

    // Canvas units that always stay on screen, centred (default: the whole reference).
    Vec2 safeArea() const { return m_safeArea; }
    void SetSafeArea(Vec2 area);
    // The match the layer is drawn with: `matchWidthOrHeight`, moved just enough towards
    // fitting the screen that the safe area stays visible.
    float DrawnMatch() const;

private:
    struct TallScreenMatch {
        float ratio;
        float match;
    };
    void ResizeRootCanvas();

    float m_match = 1.0f;
    std::optional<TallScreenMatch> m_tallScreen;
    Vec2 m_safeArea = kReferenceResolution;
};

class CanvasGroup : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    float alpha() const { return m_alpha; }
    void SetAlpha(float a) { m_alpha = a; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }

private:
    float m_alpha = 1.0f;
    bool m_blocksRaycasts = true;
};

} // namespace eng
