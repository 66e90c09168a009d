/*
 * Splits a job into contiguous pieces and runs them on threads that otherwise sleep on a condition
 * variable. ParallelFor queues all pieces but the first as urgent tasks on the shared pool, runs
 * the first itself, then helps empty the urgent queue until its own count of unfinished pieces
 * reaches zero. Workers take urgent tasks before background ones, and one mutex guards both queues
 * and the stop flag. Tasks run with that mutex released, so they may submit more work.
 */
#include "engine/sdl/parallel.h"

#include <algorithm>
#include <memory>

namespace eng::sdl {

int WorkerCount() {
    // The standard lets this return 0 when the count is unknown; the clamp turns that into 1.
    const unsigned n = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(n, 1u, 8u));
}

WorkerPool& WorkerPool::Shared() {
    // At least one worker, so that background tasks run even on one processor.
    static WorkerPool pool(std::max(1, WorkerCount() - 1));
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    m_threads.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        m_stop = true;
        m_urgent.clear();
        m_background.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : m_threads) t.join();
}

void WorkerPool::Submit(std::function<void()> task, bool urgent) {
    {
        std::lock_guard lock(m_mutex);
        (urgent ? m_urgent : m_background).push_back(std::move(task));
    }
    m_wake.notify_one();
}

bool WorkerPool::RunUrgent() {
    std::function<void()> task;
    {
        std::lock_guard lock(m_mutex);
        if (m_urgent.empty()) return false;
        task = std::move(m_urgent.front());
        m_urgent.pop_front();
    }
    task();
    return true;
}

void WorkerPool::Loop() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stop || !m_urgent.empty() || !m_background.empty(); });
            // Tested before the queues, which the destructor has emptied: taking front() of an
            // empty deque would be undefined.
            if (m_stop) return;
            auto& queue = m_urgent.empty() ? m_background : m_urgent;
            task = std::move(queue.front());
            queue.pop_front();
        }
        task();
    }
}

void ParallelFor(int count, int parts, const std::function<void(int, int)>& work) {
    // No piece is empty when count is positive; a zero or negative count gives one part and runs
    // nothing.
    parts = std::clamp(parts, 1, std::max(1, count));
    if (parts == 1) {
        if (count > 0) work(0, count);
        return;
    }
    struct Pending {
        std::mutex mutex;
        std::condition_variable done;
        int left = 0;
    };
    // Shared with the tasks because the last one may still be unlocking the mutex when the caller
    // sees zero and returns. `work` can go by reference, since no piece uses it after its count is
    // taken off.
    auto pending = std::make_shared<Pending>();
    pending->left = parts - 1;
    // Widened so that count * part cannot overflow an int. Ten items in four parts start at 0, 2,
    // 5 and 7, and each piece ends where the next begins.
    const auto begin = [&](int part) { return static_cast<int>(static_cast<long long>(count) * part / parts); };
    WorkerPool& pool = WorkerPool::Shared();
    for (int part = 1; part < parts; ++part)
        pool.Submit(
            [pending, &work, from = begin(part), to = begin(part + 1)] {
                work(from, to);
                std::lock_guard lock(pending->mutex);
                if (--pending->left == 0) pending->done.notify_all();
            },
            true);
    work(0, begin(1));
    for (;;) {
        {
            std::unique_lock lock(pending->mutex);
            if (pending->left == 0) return;
        }
        // May run a piece of somebody else's job. Once the queue is found empty, each piece of
        // this job has been taken by some thread, so sleeping is enough.
        if (pool.RunUrgent()) continue;
        std::unique_lock lock(pending->mutex);
        pending->done.wait(lock, [&] { return pending->left == 0; });
        return;
    }
}

} // namespace eng::sdl
