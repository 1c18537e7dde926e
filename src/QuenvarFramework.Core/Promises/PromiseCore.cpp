#include "QuenvarFramework.Core/Promises/PromiseCore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <mutex>

namespace QuenvarFramework {
namespace Detail {
namespace {

int NextId() {
    static std::atomic<int> autoId = 0;
    return autoId.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

/// A stack of idle promises, linked through the promises themselves.
class PromisePool {
public:
    std::mutex mutex;
    PromiseCore* top = nullptr;
    std::size_t count = 0;
};

PromisePool& PromiseCore::NewPool() {
    return *new PromisePool;
}

PromiseCore* PromiseCore::TakeIdle(PromisePool& pool) {
    const std::lock_guard lock(pool.mutex);
    PromiseCore* idle = pool.top;
    if (idle) {
        pool.top = std::exchange(idle->nextIdle_, nullptr);
        --pool.count;
    }
    return idle;
}

std::size_t PromiseCore::IdleCount(PromisePool& pool) {
    const std::lock_guard lock(pool.mutex);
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

    const std::lock_guard lock(pool_.mutex);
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
