/*
 * Looks up a component's fields by name in its JSON object, converts them to engine types and
 * keeps a record of which keys were asked for and what went wrong. Every typed read goes through
 * Field, which notes the key before the type is checked, and then through a converter. Failures
 * are collected rather than thrown, so one pass can report several. UnreadFields compares the data
 * with the noted keys, so it has meaning only after the component has finished reading.
 */
#include "engine/scene/field_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/scene/json_values.h"
#include "engine/ui/event_list.h"

namespace eng {

namespace jv = json_values;

namespace {

std::string Quoted(std::string_view name) { return "field '" + std::string(name) + "'"; }

} // namespace

// Only a reference to the JSON is kept, and m_read holds views of its keys, so the object must
// outlive the reader and stay unmodified. Resources may be null; asset fields then load as null.
FieldReader::FieldReader(const nlohmann::json& fields, Resources* resources, std::string context)
    : m_fields(fields), m_resources(resources), m_context(std::move(context)) {}

const nlohmann::json* FieldReader::Field(std::string_view name) {
    if (!m_fields.is_object()) return nullptr;
    const auto it = m_fields.find(name);
    if (it == m_fields.end()) return nullptr;
    // The stored view is of the JSON's own key, not of the name argument, which may belong to a
    // temporary string.
    const std::string_view key = it.key(); // lives as long as m_fields
    // A field that is read twice is noted once. Noting it before conversion means that a value of
    // the wrong type gives a type error without also being listed as unknown.
    if (std::find(m_read.begin(), m_read.end(), key) == m_read.end()) m_read.push_back(key);
    return &*it;
}

void FieldReader::Ignore(std::string_view name) { Field(name); }

void FieldReader::Error(const std::string& message) {
    m_errors.push_back(m_context.empty() ? message : m_context + ": " + message);
}

// Data that is not an object yields an empty list, as Field finds nothing in it either.
std::vector<std::string> FieldReader::UnreadFields() const {
    std::vector<std::string> unread;
    if (!m_fields.is_object()) return unread;
    for (const auto& [key, value] : m_fields.items()) {
        if (std::find(m_read.begin(), m_read.end(), key) == m_read.end()) unread.push_back(key);
    }
    return unread;
}

namespace {

// Converts a present field or records what was expected and what was found.
template <class T, class Convert>
bool ReadValue(FieldReader& reader, const nlohmann::json* value, std::string_view name, T& out,
               Convert convert, const char* expected) {
    // An absent field is not an error: the caller keeps its default and can tell from the false
    // result that nothing was read.
    if (!value) return false;
    // Relies on the converter leaving out untouched when it fails, so each new converter must keep
    // that rule.
    if (!convert(*value, out)) {
        reader.Error(Quoted(name) + " must be " + expected + " (got " + jv::TypeName(*value) + ")");
        return false;
    }
    return true;
}

// Converts every element of an array, or changes nothing.
template <class T, class Convert>
auto ListOf(Convert convert) {
    return [convert](const nlohmann::json& value, std::vector<T>& out) {
        if (!value.is_array()) return false;
        // Elements are gathered in a local list, so [[1, 2], [3]] read as points fails at the
        // second element and the caller's list survives. An empty array succeeds and empties the
        // list.
        std::vector<T> items;
        items.reserve(value.size());
        for (const auto& element : value) {
            T item{};
            if (!convert(element, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    };
}

// Strict: 0, 1 and "true" are refused rather than converted.
bool ToBool(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool ToString(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

} // namespace

bool FieldReader::Read(std::string_view name, int& out) {
    return ReadValue(*this, Field(name), name, out, jv::ToInt, "an integer");
}
bool FieldReader::Read(std::string_view name, float& out) {
    return ReadValue(*this, Field(name), name, out, jv::ToFloat, "a number");
}
bool FieldReader::Read(std::string_view name, bool& out) {
    return ReadValue(*this, Field(name), name, out, ToBool, "true or false");
}
bool FieldReader::Read(std::string_view name, std::string& out) {
    return ReadValue(*this, Field(name), name, out, ToString, "a string");
}
bool FieldReader::Read(std::string_view name, Vec2& out) {
    return ReadValue(*this, Field(name), name, out, jv::ToVec2, "[x, y]");
}
bool FieldReader::Read(std::string_view name, Vec3& out) {
    return ReadValue(*this, Field(name), name, out, jv::ToVec3, "[x, y] or [x, y, z]");
}
bool FieldReader::Read(std::string_view name, Color& out) {
    return ReadValue(*this, Field(name), name, out, jv::ToColor,
                     "a colour: [r, g, b] or [r, g, b, a] with channels 0-1, or \"#RRGGBB\" / \"#RRGGBBAA\"");
}
bool FieldReader::Read(std::string_view name, std::vector<int>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<int>(jv::ToInt), "a list of integers");
}
bool FieldReader::Read(std::string_view name, std::vector<float>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<float>(jv::ToFloat), "a list of numbers");
}
bool FieldReader::Read(std::string_view name, std::vector<std::string>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<std::string>(ToString), "a list of strings");
}
bool FieldReader::Read(std::string_view name, std::vector<Vec2>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<Vec2>(jv::ToVec2), "a list of [x, y] points");
}
bool FieldReader::Read(std::string_view name, std::vector<Vec3>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<Vec3>(jv::ToVec3), "a list of [x, y] or [x, y, z] points");
}
// The inner ListOf converts one path and the outer one collects the paths, so a single bad point
// in any path rejects the whole field.
bool FieldReader::Read(std::string_view name, std::vector<std::vector<Vec2>>& out) {
    return ReadValue(*this, Field(name), name, out, ListOf<std::vector<Vec2>>(ListOf<Vec2>(jv::ToVec2)),
                     "a list of paths, each a list of [x, y] points");
}

// ReadEnum gets its label through this, so a value that is not a string is already reported as
// such before any label is compared.
bool FieldReader::Peek(std::string_view name, std::string& out) { return Read(name, out); }

bool FieldReader::ReadSprite(std::string_view name, std::shared_ptr<Sprite>& out) {
    const nlohmann::json* value = Field(name);
    if (!value) return false;
    // An explicit null clears the sprite and counts as a successful read, unlike an absent field,
    // which leaves the current one.
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!value->is_string()) {
        Error(Quoted(name) + " must be a sprite path or null (got " + jv::TypeName(*value) + ")");
        return false;
    }
    // The result is true even if no sprite comes back, because it tells whether the field was well
    // formed, not whether the asset was found.
    out = m_resources ? m_resources->LoadSprite(value->get<std::string>()) : nullptr;
    return true;
}

// Follows the same rules as ReadSprite for null, wrong types and missing resources.
bool FieldReader::ReadClip(std::string_view name, std::shared_ptr<AudioClip>& out) {
    const nlohmann::json* value = Field(name);
    if (!value) return false;
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    if (!value->is_string()) {
        Error(Quoted(name) + " must be a sound path or null (got " + jv::TypeName(*value) + ")");
        return false;
    }
    out = m_resources ? m_resources->LoadClip(value->get<std::string>()) : nullptr;
    return true;
}

bool FieldReader::ReadEvent(std::string_view name, EventList& out) {
    const nlohmann::json* value = Field(name);
    if (!value) return false;
    const std::string expected = Quoted(name) + " must be a list of calls {\"object\": path, \"method\": name}";
    if (!value->is_array()) {
        Error(expected + " (got " + jv::TypeName(*value) + ")");
        return false;
    }
    // Calls are collected first, so one bad entry leaves the existing event as it was. An empty
    // list is valid and removes the bound calls.
    std::vector<BoundCall> calls;
    for (const auto& entry : *value) {
        BoundCall call;
        bool valid = entry.is_object();
        bool hasMethod = false;
        if (valid) {
            // An unknown key, a value that is not a string or an empty method name makes the whole
            // entry invalid, so a misspelt key is reported instead of ignored.
            for (const auto& [key, item] : entry.items()) {
                if (key == "object" && item.is_string()) {
                    call.objectPath = item.get<std::string>();
                } else if (key == "method" && item.is_string() && !item.get_ref<const std::string&>().empty()) {
                    call.method = item.get<std::string>();
                    hasMethod = true;
                } else {
                    valid = false;
                }
            }
        }
        if (!valid || !hasMethod) {
            // Each earlier entry was valid and has been added, so the size is the zero-based index
            // of the bad one: if the third entry fails, the message says "entry 2".
            Error(expected + " (entry " + std::to_string(calls.size()) + " is " + entry.dump() + ")");
            return false;
        }
        calls.push_back(std::move(call));
    }
    // Data replaces the bound calls (an override in a template instance is a new list);
    // nothing has added listeners yet because components read fields before they wake.
    out = EventList();
    for (auto& call : calls) out.AddBoundCall(std::move(call));
    return true;
}

} // namespace eng
