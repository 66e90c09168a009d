#pragma once
// Canvas: the root of a drawn layer. Its sort order decides which layer lies on top; a
// root canvas takes the screen's size in canvas units. CanvasScaler holds the match value
// (0 fit width, 1 fit height) that maps the reference 750 x 1334 to the screen.
// CanvasGroup multiplies alpha down its subtree and can stop it from catching taps.
#include "engine/core/component.h"

namespace eng {

class Canvas : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    void Awake() override;
    int sortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    // The match of the scaler on the same object, or the camera's.
    float Match() const;

private:
    int m_sortOrder = 0;
};

class CanvasScaler : public Component {
public:
    void ReadFields(FieldReader& reader) override;
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

private:
    float m_match = 1.0f;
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
