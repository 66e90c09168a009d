// Progress must survive the app being killed at any moment: a child process writes values
// and reports each one whose Set has returned; it is killed at random moments again and
// again, and every reported value must then be in the store.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr int kChildLogged = 5;
constexpr int kChildLostValue = 6;
constexpr int kChildPipeFailed = 7;

std::string Key(int i) { return "k" + std::to_string(i); }

// Runs in the forked child and never returns: writes k<i> = i from `first` on, reporting
// each i on `ackFd` once its Set has returned.
[[noreturn]] void RunWriter(const fs::path& file, int first, int ackFd) {
    // Any log line (damaged store, failed write) ends the child with a code the parent reports.
    SetLogSink([](LogLevel, std::string_view) { _exit(kChildLogged); });
    auto store = PrefStore::Open(file);
    if (first > 0 && store->GetInt(Key(first - 1), -1) != first - 1) _exit(kChildLostValue);
    for (int i = first;; ++i) {
        store->SetInt(Key(i), i);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(kChildPipeFailed);
    }
}

// Reads acknowledgements until `deadline` (or, without one, until the writer end closes).
void ReadAcks(int fd, std::string& pending, std::vector<int>& acks,
              std::optional<std::chrono::steady_clock::time_point> deadline) {
    using namespace std::chrono;
    char buffer[4096];
    for (;;) {
        int timeoutMs = -1;
        if (deadline) {
            const auto left = duration_cast<milliseconds>(*deadline - steady_clock::now()).count();
            if (left <= 0) return;
            timeoutMs = static_cast<int>(left);
        }
        pollfd poller{fd, POLLIN, 0};
        const int ready = poll(&poller, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return;
        pending.append(buffer, static_cast<size_t>(got));
        while (pending.size() >= sizeof(int)) {
            int value = 0;
            std::memcpy(&value, pending.data(), sizeof value);
            acks.push_back(value);
            pending.erase(0, sizeof value);
        }
    }
}

TEST(PrefStoreCrash, AcknowledgedWritesSurviveKills) {
    test::TempDir dir;
    const fs::path file = dir / "progress.db";
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Mostly short lives so that kills land in every phase: opening, mid-write, between writes.
    std::uniform_int_distribution<int> lifeUs(0, 12'000);

    constexpr int kKills = 220;
    std::vector<int> acknowledged;
    int next = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, next, fds[1]);
        }
        close(fds[1]);

        std::string pending;
        std::vector<int> acks;
        if (kill % 4 == 0) {
            // Every fourth writer lives at least until its first acknowledged write, so that
            // the test makes progress even on a loaded machine where start-up is slow.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (acks.empty() && std::chrono::steady_clock::now() < giveUp)
                ReadAcks(fds[0], pending, acks, std::chrono::steady_clock::now() + std::chrono::milliseconds(20));
        }
        ReadAcks(fds[0], pending, acks, std::chrono::steady_clock::now() + std::chrono::microseconds(lifeUs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ReadAcks(fds[0], pending, acks, std::nullopt);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended by itself, exit code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);

        for (size_t i = 0; i < acks.size(); ++i) ASSERT_EQ(acks[i], next + static_cast<int>(i));
        acknowledged.insert(acknowledged.end(), acks.begin(), acks.end());
        next += static_cast<int>(acks.size());
    }
    // Kills that all landed before the first write would prove nothing.
    ASSERT_GE(acknowledged.size(), static_cast<size_t>(kKills / 4));

    LogCapture log;
    auto store = PrefStore::Open(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(store->File(), file);
    for (const int i : acknowledged) ASSERT_EQ(store->GetInt(Key(i), -1), i) << "lost acknowledged write " << i;
    // A write cut short may or may not have landed, but never with another value.
    if (store->HasKey(Key(next))) {
        EXPECT_EQ(store->GetInt(Key(next)), next);
    }
    for (const auto& name : dir.Entries()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
}

} // namespace
} // namespace eng
