/*
 * Gives tests a private place on disk and exact byte access to the files in it. The directory is
 * made in the constructor and deleted in the destructor, so whatever still uses files there should
 * be gone first. Paths are built with the / operator, and the two free functions move whole files
 * in binary mode, so bytes compare exactly.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with everything in it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace test {

class TempDir {
public:
    // mkdtemp replaces the six X characters in place with a unique ending, hence the local,
    // writable string. On failure m_path stays empty.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sansu-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    // The error_code overload keeps a failed removal from throwing out of a destructor. The empty
    // check skips the removal when no directory was made.
    ~TempDir() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

    // Names of the entries directly inside, sorted.
    std::vector<std::string> Entries() const {
        // The iterator's order is unspecified, so sorting is what lets tests compare the whole
        // list.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path m_path;
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// bytes are written out before the function returns.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace test
