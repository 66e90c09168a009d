#include "engine/prefs/read_only_store_file.h"

#include <cstdlib>
#include <system_error>

#include "engine/prefs/pref_rows.h"
#include "engine/prefs/sqlite_handles.h"
#include "engine/prefs/store_file_check.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr std::uintmax_t kWalHeaderBytes = 32;

struct Attempt {
    ReadOnlyStoreRead read;
    int code = SQLITE_OK; // why the connection could not read, when it could not
};

// A file URI for any path: every byte outside the unreserved set is percent-encoded, so no
// '?', '#' or '%' in a folder name can change what the URI says.
std::string FileUri(const fs::path& file, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    const fs::path& named = error ? file : absolute;
    std::string uri = named.is_absolute() ? "file://" : "file:";
    for (const unsigned char c : named.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        }
    }
    return uri + "?" + query;
}

Attempt ReadThrough(const std::string& name, int flags, const fs::path& shownAs) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    const sqlite::Connection db(raw);
    if (rc != SQLITE_OK) return {{std::nullopt, sqlite::IsDamage(rc), sqlite::ErrorText(db.get(), rc)}, rc};
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    const StoreFileCheck check = CheckStoreFile(db.get());
    switch (check.state) {
    case StoreFileState::Damaged: return {{std::nullopt, true, check.reason}};
    case StoreFileState::Unusable: return {{std::nullopt, false, check.reason}, check.code};
    case StoreFileState::Empty: return {{PrefValues{}, false, {}}};
    case StoreFileState::Valid:
    case StoreFileState::NotWritable: break;
    }
    PrefValues values;
    int strange = 0;
    if (const int read = ReadPrefRows(db.get(), values, strange); read != SQLITE_OK)
        return {{std::nullopt, sqlite::IsDamage(read), sqlite::ErrorText(db.get(), read)}, read};
    WarnAboutStrangeRows(shownAs, strange);
    return {{std::move(values), false, {}}};
}

// Whether a read failed only because SQLite could not make its side files.
bool SideFilesCannotBeMade(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

std::uintmax_t SizeOrZero(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    return error ? 0 : size;
}

// A folder of its own in the temporary folder, removed with everything in it.
class PrivateFolder {
public:
    PrivateFolder() {
        std::error_code error;
        std::string pattern = (fs::temp_directory_path(error) / "sansu-store-XXXXXX").string();
        if (!error && mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        if (!m_path.empty()) fs::remove_all(m_path, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

// Copies the file and its WAL where SQLite may make a -shm, and reads the copy there.
ReadOnlyStoreRead ReadPrivateCopy(const fs::path& file) {
    const PrivateFolder folder;
    if (folder.Path().empty()) return {std::nullopt, false, "no temporary folder to read its WAL in"};
    const fs::path copy = folder.Path() / "progress.db";
    std::error_code error;
    fs::copy_file(file, copy, error);
    if (!error) fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(copy, "-wal"), error);
    if (error) return {std::nullopt, false, "cannot copy it to read its WAL (" + error.message() + ")"};
    return ReadThrough(copy.string(), SQLITE_OPEN_READWRITE, file).read;
}

} // namespace

ReadOnlyStoreRead ReadStoreFileReadOnly(const fs::path& file) {
    Attempt direct = ReadThrough(file.string(), SQLITE_OPEN_READONLY, file);
    if (direct.read.values || direct.read.damaged || !SideFilesCannotBeMade(direct.code)) return direct.read;
    // Without a -shm, SQLite cannot read a WAL here. An immutable file is read without one,
    // but also without its WAL: that is only right when the WAL holds nothing.
    if (SizeOrZero(WithSuffix(file, "-wal")) <= kWalHeaderBytes)
        return ReadThrough(FileUri(file, "immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, file).read;
    return ReadPrivateCopy(file);
}

} // namespace eng
