#pragma once
// The typed key-value map behind every preference store.
#include <string>
#include <unordered_map>
#include <variant>

namespace eng {

class PrefValues {
public:
    using Value = std::variant<int, std::string>;

    // Null when the key holds nothing.
    const Value* Find(const std::string& key) const;
    int GetInt(const std::string& key, int defaultValue) const;
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool Has(const std::string& key) const { return m_values.contains(key); }
    // Replaces whatever the key held, whatever its type.
    void Set(const std::string& key, Value value) { m_values.insert_or_assign(key, std::move(value)); }

private:
    std::unordered_map<std::string, Value> m_values;
};

} // namespace eng
