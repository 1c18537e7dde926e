#include "QuenvarFramework.Core/Promises/PromiseCore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <mutex>
#include <thread>

namespace QuenvarFramework {
namespace Detail {
namespace {

int NextId() {
    static std::atomic<int> autoId = 0;
    return autoId.fetch_add(1, std::memory_order_relaxed);
}

/// For a few instructions' worth of work. Unlike a mutex it is released by a plain store, which halves its cost.
class BriefLock {
public:
    void lock() {
        while (taken_.exchange(true, std::memory_order_acquire))
            std::this_thread::sleep_for(std::chrono::microseconds(1)); // lets a holder of lower priority finish
    }

    void unlock() { taken_.store(false, std::memory_order_release); }

private:
    std::atomic<bool> taken_ = false;
};

} // namespace

/// A stack of idle promises, linked through the promises themselves.
class PromisePool {
public:
    BriefLock locker;
    PromiseCore* top = nullptr;
    std::size_t count = 0;
};

PromisePool& PromiseCore::NewPool() {
    return *new PromisePool;
}

PromiseCore* PromiseCore::TakeIdle(PromisePool& pool) {
    const std::lock_guard lock(pool.locker);
    PromiseCore* idle = pool.top;
    if (idle) {
        pool.top = std::exchange(idle->nextIdle_, nullptr);
        --pool.count;
    }
    return idle;
}

std::size_t PromiseCore::IdleCount(PromisePool& pool) {
    const std::lock_guard lock(pool.locker);
    return pool.count;
}

PromiseCore::PromiseCore(PromisePool& pool) : pool_(pool), id_(NextId()) {
    progressActions_.reserve(ActionsCapacity);
}

void PromiseCore::AddProgressAction(Action<float> action) {
    if (State() == PromiseState::Pending)
        progressActions_.push_back(std::move(action));
    else if (State() == PromiseState::Resolved)
        action(progress_);
}

void PromiseCore::ReportProgress(float progress) {
    progress_ = progress;
    for (std::size_t i = 0; i < progressActions_.size(); ++i) {
        // A copy, because the action may add to the list or settle the promise, which empties it.
        const Action<float> action = progressActions_[i];
        action(progress);
    }
}

void PromiseCore::Reset() {
    progressActions_.clear();
    progress_ = 0;
    error_ = nullptr;
    SetState(PromiseState::Pending);
}

void PromiseCore::Recycle() {
    // Outside the lock: dropping the callbacks may release other promises of this pool.
    Reset();
    mainThreadOnly = false;
    id_ = NextId();
    holders_.store(1, std::memory_order_relaxed);

    const std::lock_guard lock(pool_.locker);
    nextIdle_ = std::exchange(pool_.top, this);
    ++pool_.count;
}

void PromiseCore::LogRefusal(const char* refusal) const {
    Log::Error(Format(refusal, State() == PromiseState::Resolved ? "Resolved" : "Rejected"));
}

} // namespace Detail

void IBasePromise::ThrowEmpty() {
    throw Error(ErrorKind::NullReference, "The promise handle is empty");
}

} // namespace QuenvarFramework
