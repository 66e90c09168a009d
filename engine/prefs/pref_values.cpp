/*
 * Typed reads over the map: both getters go through Find and hand back the caller's default when
 * the key is absent or holds the other type, so a stored text is never converted to a number.
 */
#include "engine/prefs/pref_values.h"

namespace eng {

const PrefValues::Value* PrefValues::Find(const std::string& key) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

int PrefValues::GetInt(const std::string& key, int defaultValue) const {
    const Value* value = Find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string PrefValues::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

} // namespace eng
