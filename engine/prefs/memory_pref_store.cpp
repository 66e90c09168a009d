/*
 * Keeps preferences in a typed map, so a set lasts as long as the store object and never reaches a
 * file. The factory moves in the starting values and a path; the path is only reported back, not
 * opened.
 */
#include "engine/prefs/memory_pref_store.h"

namespace eng {
namespace {

class MemoryPrefStore final : public PrefStore {
public:
    MemoryPrefStore(PrefValues values, std::filesystem::path file)
        : m_values(std::move(values)), m_file(std::move(file)) {}

    int GetInt(const std::string& key, int defaultValue) const override { return m_values.GetInt(key, defaultValue); }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        return m_values.GetString(key, defaultValue);
    }
    void SetInt(const std::string& key, int value) override { m_values.Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { m_values.Set(key, value); }
    bool HasKey(const std::string& key) const override { return m_values.Has(key); }
    // A path here does not promise saving: it is also set when the values came from a file that
    // cannot be written.
    const std::filesystem::path& File() const override { return m_file; }

private:
    PrefValues m_values;
    std::filesystem::path m_file;
};

} // namespace

std::unique_ptr<PrefStore> MakeMemoryPrefStore(PrefValues values, std::filesystem::path file) {
    return std::make_unique<MemoryPrefStore>(std::move(values), std::move(file));
}

} // namespace eng
