#pragma once

#include "QuenvarFramework.Core/Contracts/ITimer.h"

#include <mutex>

namespace QuenvarFramework {

/// The way from the ads library's thread to the timer's main-thread queue. The library's callbacks share it, so it
/// outlives the module; once it is closed, they no longer touch the timer.
class MainThreadGate {
public:
    /// Close the gate before `timer` is destroyed. A `Ref` would not do: only the main thread may read one.
    void Open(ITimer& timer) { Set(&timer); }
    void Close() { Set(nullptr); }

    /// For any thread.
    void Pass(Action<> work) {
        const std::lock_guard lock(mutex_);
        if (timer_)
            timer_->WaitForMainThread().Done(std::move(work));
    }

private:
    void Set(ITimer* timer) {
        const std::lock_guard lock(mutex_);
        timer_ = timer;
    }

    std::mutex mutex_;
    ITimer* timer_ = nullptr;
};

} // namespace QuenvarFramework
