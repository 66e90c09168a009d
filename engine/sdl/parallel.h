#pragma once
// A few long-lived worker threads, shared by the whole front end: big jobs split over them
// (resampling, compressing screenshots, decoding a scene's pictures) and background tasks
// (decoding the pictures of what a cover panel hides). Threads are made once, so a frame
// never pays for starting them and their memory stays the same over a long run.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng::sdl {

// Threads used for one job, the caller's included: the processor count, at most 8.
int WorkerCount();

class WorkerPool {
public:
    // The process's pool, started on first use.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool(); // queued tasks are dropped, running ones finished
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues a task; urgent ones (parts of a job someone waits for) go first.
    void Submit(std::function<void()> task, bool urgent = false);
    // Runs one queued urgent task on the calling thread; false when there was none.
    bool RunUrgent();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_urgent, m_background;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};

// Runs work(begin, end) over [0, count) in up to `parts` contiguous pieces, the first on
// the calling thread, the others on the shared pool; returns when all are done. The
// caller runs queued pieces while it waits, so nested calls cannot stall.
void ParallelFor(int count, int parts, const std::function<void(int, int)>& work);

} // namespace eng::sdl
