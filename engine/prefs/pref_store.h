#pragma once
// Persistent key-value store of integers and strings (the progress record and settings).
// Backed by one SQLite file; every set is committed before it returns.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class PrefStore {
public:
    // Opens (or creates) the store file. A file that is not a database or is damaged is
    // renamed aside (never overwritten), logged, and a fresh store is started in its place.
    // A readable file that cannot be written (read-only file or folder, a newer version's
    // table) is read, logged once, and every change is kept in memory on top of it. If no
    // file can be opened at all the store runs in memory and logs that progress will not
    // be kept. Never returns null.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& file);
    // A store that lives only in memory (tests that need no file).
    static std::unique_ptr<PrefStore> InMemory();

    virtual ~PrefStore() = default;

    // Values are typed: GetInt of a key holding a string (or the reverse) returns the default.
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    // The file in use (also the file a store that cannot save was read from); empty for an
    // in-memory store.
    virtual const std::filesystem::path& File() const = 0;
};

// $XDG_DATA_HOME/sansu, else $HOME/.local/share/sansu, else ./sansu-data.
std::filesystem::path DefaultDataDir();
// The store file inside a data directory.
std::filesystem::path PrefFileIn(const std::filesystem::path& dataDir);

} // namespace eng
