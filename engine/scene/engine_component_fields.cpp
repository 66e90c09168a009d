// Scene-data fields of the engine's own components. Field names follow the accessors
// of each component; docs/scene-format.md lists them.
#include <sstream>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/polygon_collider.h"
#include "engine/ui/text.h"

namespace eng {
namespace {

// Formats a limit or value for a message. A stream prints 0.5f as "0.5", where std::to_string
// would give "0.500000".
template <class T>
std::string Number(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Reads a number that must lie in [lo, hi]; out of range is a load error.
template <class T>
void ReadInRange(FieldReader& reader, std::string_view name, T& out, T lo, T hi) {
    // Reading goes into a copy, so a rejected value leaves `out` as it was: with limits 0 and 1, a
    // 1.5 is reported and the old value stays. Both limits themselves are accepted.
    T value = out;
    if (!reader.Read(name, value)) return;
    if (value < lo || value > hi) {
        reader.Error("field '" + std::string(name) + "' must be between " + Number(lo) + " and " +
                     Number(hi) + " (got " + Number(value) + ")");
        return;
    }
    out = value;
}

// T is deduced from both `out` and `lo`, so the limit has to be written in the field's own type:
// 0.0f for a float, 0 for an int. A mix does not compile.
template <class T>
void ReadAtLeast(FieldReader& reader, std::string_view name, T& out, T lo) {
    T value = out;
    if (!reader.Read(name, value)) return;
    if (value < lo) {
        reader.Error("field '" + std::string(name) + "' must be at least " + Number(lo) + " (got " +
                     Number(value) + ")");
        return;
    }
    out = value;
}

} // namespace

// A field missing from the data leaves its member alone. The object builder relies on this in all
// these methods: it runs them on new components and again on existing ones to merge a few changed
// fields.
void Image::ReadFields(FieldReader& reader) {
    reader.ReadSprite("sprite", m_sprite);
    reader.Read("color", m_color);
    reader.Read("raycastTarget", m_raycastTarget);
    reader.Read("preserveAspect", m_preserveAspect);
    ReadAtLeast(reader, "sliceBorder", m_sliceBorder, 0);
}

void Text::ReadFields(FieldReader& reader) {
    reader.Read("text", m_text);
    // The limit is inclusive: size 1 passes, 0 is reported and the former size stays.
    ReadAtLeast(reader, "fontSize", m_fontSize, 1);
    reader.Read("color", m_color);
    // Labels are compared exactly, case included, so "upperleft" is reported as an unknown value
    // and the alignment is kept.
    reader.ReadEnum("alignment", m_alignment,
                    {{"UpperLeft", TextAnchor::UpperLeft},
                     {"UpperCenter", TextAnchor::UpperCenter},
                     {"UpperRight", TextAnchor::UpperRight},
                     {"MiddleLeft", TextAnchor::MiddleLeft},
                     {"MiddleCenter", TextAnchor::MiddleCenter},
                     {"MiddleRight", TextAnchor::MiddleRight},
                     {"LowerLeft", TextAnchor::LowerLeft},
                     {"LowerCenter", TextAnchor::LowerCenter},
                     {"LowerRight", TextAnchor::LowerRight}});
    reader.Read("bold", m_bold);
    reader.Read("raycastTarget", m_raycastTarget);
    reader.Read("lineSpacing", m_lineSpacing);
}

void Canvas::ReadFields(FieldReader& reader) { reader.Read("sortOrder", m_sortOrder); }

void CanvasScaler::ReadFields(FieldReader& reader) {
    ReadInRange(reader, "match", m_match, 0.0f, 1.0f);
    Vec2 area = m_safeArea;
    // The method ends here when safeArea is absent. A read added further down would then be
    // skipped and its field reported as unknown, so new reads belong above this line.
    if (!reader.Read("safeArea", area)) return;
    // Width and height must be above zero, while the reference resolution itself is allowed. The
    // message spells the limits out as text, so it has to change together with
    // kReferenceResolution.
    if (area.x <= 0 || area.y <= 0 || area.x > kReferenceResolution.x || area.y > kReferenceResolution.y) {
        reader.Error("field 'safeArea' must be [width, height], above 0 and at most 750 x 1334 (got [" +
                     Number(area.x) + ", " + Number(area.y) + "])");
        return;
    }
    m_safeArea = area;
}

void CanvasGroup::ReadFields(FieldReader& reader) {
    ReadInRange(reader, "alpha", m_alpha, 0.0f, 1.0f);
    reader.Read("blocksRaycasts", m_blocksRaycasts);
}

void AudioSource::ReadFields(FieldReader& reader) {
    reader.ReadClip("clip", m_clip);
    ReadInRange(reader, "volume", m_volume, 0.0f, 1.0f);
    reader.Read("loop", m_loop);
    reader.Read("playOnAwake", m_playOnAwake);
}

void LineRenderer::ReadFields(FieldReader& reader) {
    reader.Read("points", m_points);
    // Zero is allowed for widths and vertex counts; only negative values are reported.
    ReadAtLeast(reader, "startWidth", m_startWidth, 0.0f);
    ReadAtLeast(reader, "endWidth", m_endWidth, 0.0f);
    ReadAtLeast(reader, "cornerVertices", m_cornerVertices, 0);
    ReadAtLeast(reader, "capVertices", m_capVertices, 0);
    reader.Read("useWorldSpace", m_useWorldSpace);
    reader.Read("color", m_color);
}

void ParticleSystem::ReadFields(FieldReader& reader) {
    // The path is kept in m_spritePath as well as being used for loading. When the reader has no
    // resources, only the path is stored and m_sprite stays as it was.
    if (reader.Read("sprite", m_spritePath) && reader.resources())
        m_sprite = reader.resources()->LoadSprite(m_spritePath);
    reader.Read("color", m_color);
    ReadAtLeast(reader, "rate", m_rate, 0.0f);
    ReadAtLeast(reader, "lifetime", m_lifetime, 0.0f);
    // Unlike its neighbours, speed has no lower limit, so a negative value is accepted.
    reader.Read("speed", m_speed);
    ReadAtLeast(reader, "size", m_size, 0.0f);
    ReadAtLeast(reader, "maxParticles", m_maxParticles, 0);
    reader.Read("worldSpace", m_worldSpace);
    reader.Read("playOnAwake", m_playOnAwake);
}

void PolygonCollider2D::ReadFields(FieldReader& reader) { reader.Read("paths", m_paths); }

void Button::ReadFields(FieldReader& reader) {
    reader.ReadEvent("onClick", m_onClick);
    reader.Read("interactable", m_interactable);
}

void EventTrigger::ReadFields(FieldReader& reader) {
    // Same order as Type.
    static constexpr const char* kFieldNames[kTypes] = {"down", "up", "click", "beginDrag", "drag", "endDrag"};
    // The name at index i fills m_bound[i], so "drag" at index 4 fills m_bound[4]. If kTypes grows
    // without a new name, the extra array entry is a null pointer, which must not become a
    // string_view.
    for (int i = 0; i < kTypes; ++i) reader.ReadEvent(kFieldNames[i], m_bound[i]);
}

} // namespace eng
