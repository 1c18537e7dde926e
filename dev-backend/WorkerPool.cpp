/*
 * Queues jobs for threads that are started on demand. Callers and threads share the queue and the
 * idle count under one mutex, which is released while a job runs.
 */
#include "dev-backend/WorkerPool.h"

namespace DevBackend {

WorkerPool::WorkerPool(std::size_t maxThreads) : maxThreads_(maxThreads) {}

WorkerPool::~WorkerPool() {
    Stop();
}

void WorkerPool::Run(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Each idle thread takes one waiting job; a job beyond them needs a thread of its own.
    if (jobs_.size() > idle_ && threads_.size() < maxThreads_)
        threads_.emplace_back([this] { Work(); });
    wake_.notify_one();
}

void WorkerPool::Stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        if (thread.joinable())
            thread.join();
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        // Tests the queue and not stopping_, so a stop still drains what waits: with three jobs
        // queued, no thread leaves until all three are taken.
        if (jobs_.empty())
            return;
        const std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace DevBackend
