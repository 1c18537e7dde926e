/*
 * Runs posted jobs on up to MaxThreads threads, which share one queue under mutex_. Post adds a
 * thread with each job until the limit is reached, and the destructor lets the threads empty the
 * queue before it joins them.
 */
#include "engine/net/WorkerPool.h"

#include "engine/base/Log.h"

namespace Engine {
namespace {

constexpr std::size_t MaxThreads = 4;

} // namespace

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

void WorkerPool::Post(Action<> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (!closing_ && threads_.size() < MaxThreads)
        threads_.emplace_back(&WorkerPool::Work, this);
    wake_.notify_one();
}

void WorkerPool::Work() {
    while (true) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
        // Tested instead of closing_, so that a thread leaves only once no job is left.
        if (jobs_.empty())
            return;
        const Action<> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked first, so that jobs run side by side and may themselves call Post.
        lock.unlock();
        RunLogged(job);
    }
}

} // namespace Engine
