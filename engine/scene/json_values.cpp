/*
 * Checks the shape of JSON values strictly and converts them to numbers, vectors and colours. The
 * vector and array colour conversions are built on ToFloat, so its rules for numbers hold in them
 * too. Multi-part values are assembled in locals and assigned only when every part has passed,
 * which is what lets callers keep their defaults after a failure.
 */
#include "engine/scene/json_values.h"

#include <climits>
#include <cmath>

#include "engine/core/hex_color.h"

namespace eng::json_values {

bool ToFloat(const nlohmann::json& value, float& out) {
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

bool ToInt(const nlohmann::json& value, int& out) {
    // Unsigned values also count as integers in this library, so they are tested first; read as
    // int64_t, a very large one could turn negative and pass the range check.
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        if (u > static_cast<uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (value.is_number_integer()) {
        const auto i = value.get<int64_t>();
        if (i < INT_MIN || i > INT_MAX) return false;
        out = static_cast<int>(i);
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // Accepts 3.0 but not 3.5. The range is tested before the cast, since casting an
        // out-of-range double to int is undefined.
        if (!std::isfinite(d) || d != std::floor(d) || d < INT_MIN || d > INT_MAX) return false;
        out = static_cast<int>(d);
        return true;
    }
    return false;
}

bool ToVec2(const nlohmann::json& value, Vec2& out) {
    if (!value.is_array() || value.size() != 2) return false;
    Vec2 v;
    if (!ToFloat(value[0], v.x) || !ToFloat(value[1], v.y)) return false;
    out = v;
    return true;
}

bool ToVec3(const nlohmann::json& value, Vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    Vec3 v;
    if (!ToFloat(value[0], v.x) || !ToFloat(value[1], v.y)) return false;
    if (value.size() == 3 && !ToFloat(value[2], v.z)) return false;
    out = v;
    return true;
}

bool ToColor(const nlohmann::json& value, Color& out) {
    if (value.is_string()) return ParseHexColor(value.get_ref<const std::string&>(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1, so [1, 0, 0] gives opaque red.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!ToFloat(value[i], channels[i]) || channels[i] < 0 || channels[i] > 1) return false;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

std::string TypeName(const nlohmann::json& value) {
    // The integer test must come first because is_number is true for integers too: 3 is named
    // "integer" and 3.5 "number".
    if (value.is_number_integer()) return "integer";
    if (value.is_number()) return "number";
    return value.type_name();
}

} // namespace eng::json_values
