#pragma once
// Makes a folder or a file read-only for this test process while the object lives. As root
// (where permission bits do not stop writes) it uses a read-only bind mount in a private
// mount namespace; otherwise it clears the write permission bits (of a folder and the
// files in it). Ready() tells whether writes really fail now; Why() says why not.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test {

class ReadOnlyPlace {
public:
    explicit ReadOnlyPlace(std::filesystem::path path) : m_path(std::move(path)) {
        if (geteuid() == 0) {
            if (!PrivateMountNamespace()) {
                m_why = "running as root without a private mount namespace, so nothing can be made read-only";
                return;
            }
            if (mount(m_path.c_str(), m_path.c_str(), nullptr, MS_BIND, nullptr) != 0) {
                m_why = "cannot bind-mount " + m_path.string();
                return;
            }
            m_mounted = true;
            if (mount(nullptr, m_path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
                m_why = "cannot remount " + m_path.string() + " read-only";
                return;
            }
        } else {
            // Like read-only media: the folder and every file in it.
            if (std::filesystem::is_directory(m_path))
                for (const auto& entry : std::filesystem::directory_iterator(m_path)) ClearWriteBits(entry.path());
            if (!ClearWriteBits(m_path)) {
                m_why = "cannot look at " + m_path.string();
                return;
            }
        }
        if (StillWritable()) m_why = m_path.string() + " is still writable";
    }
    ~ReadOnlyPlace() {
        if (m_mounted) umount2(m_path.c_str(), MNT_DETACH);
        for (auto it = m_oldModes.rbegin(); it != m_oldModes.rend(); ++it) chmod(it->first.c_str(), it->second);
    }
    ReadOnlyPlace(const ReadOnlyPlace&) = delete;
    ReadOnlyPlace& operator=(const ReadOnlyPlace&) = delete;

    bool Ready() const { return m_why.empty(); }
    const std::string& Why() const { return m_why; }

private:
    static bool PrivateMountNamespace() {
        static const bool made = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        return made;
    }

    bool ClearWriteBits(const std::filesystem::path& path) {
        struct stat info {};
        if (stat(path.c_str(), &info) != 0) return false;
        m_oldModes.emplace_back(path, info.st_mode & 07777);
        chmod(path.c_str(), (info.st_mode & 07777) & ~0222u);
        return true;
    }

    bool StillWritable() const {
        if (std::filesystem::is_directory(m_path)) {
            const std::filesystem::path probe = m_path / ".write-probe";
            const int fd = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
            if (fd < 0) return false;
            close(fd);
            unlink(probe.c_str());
            return true;
        }
        const int fd = open(m_path.c_str(), O_WRONLY);
        if (fd < 0) return false;
        close(fd);
        return true;
    }

    std::filesystem::path m_path;
    std::string m_why;
    bool m_mounted = false;
    std::vector<std::pair<std::filesystem::path, mode_t>> m_oldModes; // restored last to first
};

} // namespace test

// Skips the test, with the reason, when `place` could not be made read-only.
#define SKIP_UNLESS_READ_ONLY(place) \
    if (!(place).Ready()) GTEST_SKIP() << "cannot make a read-only place here: " << (place).Why()
