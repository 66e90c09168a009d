#pragma once
// Reads a component's editor-set fields from scene data. Every Read marks its field as
// known; after ReadFields the loader reports any field that no Read asked for, and any
// field of the wrong type, as a load error naming the file and the object path.
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Sprite;
struct AudioClip;
class EventList;
class Resources;

class FieldReader {
public:
    // `fields`: the component's JSON object (without its "type").
    FieldReader(const nlohmann::json& fields, Resources* resources, std::string context);

    // Each returns true when the field is present and of the right type; when present
    // with a wrong type it records an error and leaves `out` unchanged.
    bool Read(std::string_view name, int& out);
    bool Read(std::string_view name, float& out);
    bool Read(std::string_view name, bool& out);
    bool Read(std::string_view name, std::string& out);
    bool Read(std::string_view name, Vec2& out);
    bool Read(std::string_view name, Vec3& out);
    // [r, g, b] or [r, g, b, a] with channels 0-1, or "#RRGGBB" / "#RRGGBBAA".
    bool Read(std::string_view name, Color& out);
    bool Read(std::string_view name, std::vector<int>& out);
    bool Read(std::string_view name, std::vector<float>& out);
    bool Read(std::string_view name, std::vector<std::string>& out);
    bool Read(std::string_view name, std::vector<Vec2>& out);
    // Points as [x, y] or [x, y, z].
    bool Read(std::string_view name, std::vector<Vec3>& out);
    bool Read(std::string_view name, std::vector<std::vector<Vec2>>& out);
    // A resource path; a missing resource is logged by the resource cache and gives null.
    bool ReadSprite(std::string_view name, std::shared_ptr<Sprite>& out);
    bool ReadClip(std::string_view name, std::shared_ptr<AudioClip>& out);
    // A list of bound calls: [{"object": "Path/To", "method": "Name"}, ...]
    // ("object" may be left out for the component's own object).
    bool ReadEvent(std::string_view name, EventList& out);
    // One of the listed names.
    template <class E>
    bool ReadEnum(std::string_view name, E& out, std::initializer_list<std::pair<std::string_view, E>> values) {
        std::string text;
        if (!Peek(name, text)) return false;
        for (const auto& [label, value] : values)
            if (label == text) { out = value; return true; }
        Error("field '" + std::string(name) + "' has unknown value '" + text + "'");
        return false;
    }

    // Marks a key as handled by the caller (the loader's "type").
    void Ignore(std::string_view name);

    // Records a load error for this component.
    void Error(const std::string& message);
    const std::vector<std::string>& Errors() const { return m_errors; }
    // Fields present in the data that no Read asked for.
    std::vector<std::string> UnreadFields() const;
    Resources* resources() const { return m_resources; }

private:
    const nlohmann::json* Field(std::string_view name);
    bool Peek(std::string_view name, std::string& out);
    const nlohmann::json& m_fields;
    Resources* m_resources;
    std::string m_context;
    std::vector<std::string_view> m_read; // keys of m_fields that a Read asked for
    std::vector<std::string> m_errors;
};

} // namespace eng
