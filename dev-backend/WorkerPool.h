#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace DevBackend {

/// Threads that run the jobs they are given. A job starts at once, on a new thread when none is free, until there are
/// `maxThreads`; only then does a job wait for another to end. So a job that waits long (a client that sends slowly)
/// holds up no other. Threads, once started, wait for more jobs until Stop.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t maxThreads);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    void Run(std::function<void()> job);

    /// Returns once the jobs already given have run. No job may be given after it.
    void Stop();

private:
    void Work();

    const std::size_t maxThreads_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

} // namespace DevBackend
