// A write the disk refuses (here: the file size limit, as when the disk is full) is logged,
// kept in memory for the running session, and saved with the next change that succeeds.
#include <csignal>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Caps the size any file of this process may grow to; writes past it fail with EFBIG.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~ScopedFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

rlim_t LargestFileIn(const fs::path& dir) {
    uintmax_t largest = 0;
    for (const auto& entry : fs::directory_iterator(dir)) largest = std::max(largest, entry.file_size());
    return static_cast<rlim_t>(largest);
}

TEST(PrefStoreWriteFailure, KeepsValuesInMemoryAndSavesThemLater) {
    test::TempDir dir;
    const fs::path file = dir / "progress.db";
    auto store = PrefStore::Open(file);
    store->SetInt("before", 1);

    const std::string big(512 * 1024, 'b');
    LogCapture log;
    {
        ScopedFileSizeLimit limit(LargestFileIn(dir.Path()));
        store->SetString("big", big);
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains(file.string()));
        store->SetInt("during", 2);
        EXPECT_EQ(log.Lines().size(), 2u);
        // The running session still sees what it set.
        EXPECT_EQ(store->GetString("big"), big);
        EXPECT_EQ(store->GetInt("during"), 2);
    }
    store->SetInt("after", 3);
    EXPECT_EQ(log.Lines().size(), 3u); // the note that saving works again

    store.reset();
    log.Clear();
    auto reopened = PrefStore::Open(file);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(reopened->GetInt("before"), 1);
    EXPECT_EQ(reopened->GetString("big"), big);
    EXPECT_EQ(reopened->GetInt("during"), 2);
    EXPECT_EQ(reopened->GetInt("after"), 3);
}

TEST(PrefStoreWriteFailure, SavesWhatIsLeftWhenClosed) {
    test::TempDir dir;
    const fs::path file = dir / "progress.db";
    auto store = PrefStore::Open(file);
    store->SetInt("before", 1);
    LogCapture log;
    {
        ScopedFileSizeLimit limit(LargestFileIn(dir.Path()));
        store->SetString("big", std::string(512 * 1024, 'c'));
    }
    store.reset();
    EXPECT_EQ(PrefStore::Open(file)->GetString("big").size(), 512u * 1024u);
}

} // namespace
} // namespace eng
