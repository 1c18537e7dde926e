#pragma once

#include "engine/base/Delegate.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

/// A slot: a few threads, started when first needed, for work that must not hold up the frame.
///
/// A job owns all that it touches: `Ref`s, `Bind` and `Guard` belong to the main thread. What a job throws is logged.
/// When the engine quits, it waits for the jobs that have been posted.
class WorkerPool {
public:
    ~WorkerPool();

    /// Any thread may post.
    void Post(Action<> job);

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Action<>> jobs_;
    std::vector<std::thread> threads_;
    bool closing_ = false;
};

} // namespace Engine
