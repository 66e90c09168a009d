#pragma once
// Conversions from JSON values to the engine's value types, shared by the field reader
// and the object builder. Each returns false (leaving `out` unchanged) when the value
// has the wrong shape; none throws.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/math.h"

namespace eng::json_values {

// Any number.
bool ToFloat(const nlohmann::json& value, float& out);
// An integer, or a float with an integral value, within the range of int.
bool ToInt(const nlohmann::json& value, int& out);
// [x, y].
bool ToVec2(const nlohmann::json& value, Vec2& out);
// [x, y] (z = 0) or [x, y, z].
bool ToVec3(const nlohmann::json& value, Vec3& out);
// [r, g, b] or [r, g, b, a] with channels 0-1, or "#RRGGBB" / "#RRGGBBAA".
bool ToColor(const nlohmann::json& value, Color& out);

// "integer", "number", "string", "boolean", "array", "object" or "null", for messages.
std::string TypeName(const nlohmann::json& value);

} // namespace eng::json_values
