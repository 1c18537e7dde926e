#include "QuenvarFramework.Core/Promises/PromiseCore.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <array>
#include <mutex>
#include <thread>

namespace QuenvarFramework {
namespace Detail {
namespace {

int NextId() {
    static std::atomic<int> autoId = 0;
    int id = autoId.fetch_add(1, std::memory_order_relaxed);
    while (id == -1) // only after four billion promises
        id = autoId.fetch_add(1, std::memory_order_relaxed);
    return id;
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

/// Pools past this many are shared only. A program has one for each result type that it promises.
constexpr std::size_t CachedPools = 64;

/// How many idle promises of one pool a thread keeps to itself. Past that they go to the shared stack.
constexpr std::size_t CachedPerPool = 16;

std::atomic<std::size_t> poolCount = 0;
std::array<std::atomic<PromisePool*>, CachedPools> cachedPools = {};

/// Set once the thread's own stacks have gone; trivially destructible, so that it can be read after that.
thread_local bool threadIdleGone = false;

} // namespace

/// A stack of idle promises, linked through the promises themselves.
class PromisePool {
public:
    BriefLock locker;
    PromiseCore* top = nullptr;
    std::size_t count = 0;
    std::size_t index = poolCount.fetch_add(1);

    void Push(PromiseCore& idle) {
        const std::lock_guard lock(locker);
        idle.nextIdle_ = std::exchange(top, &idle);
        ++count;
    }
};

/// Each thread's own stacks of idle promises, one for each of the first pools. A promise made and released on one
/// thread, as nearly all are, then costs no lock. When the thread ends they go to the shared stacks.
struct ThreadIdle {
    struct Stack {
        PromiseCore* top = nullptr;
        std::size_t count = 0;
    };

    ~ThreadIdle() {
        threadIdleGone = true;
        for (std::size_t index = 0; index < CachedPools; ++index) {
            for (PromiseCore* idle = stacks[index].top; idle;) {
                PromiseCore* next = std::exchange(idle->nextIdle_, nullptr);
                cachedPools[index].load(std::memory_order_acquire)->Push(*idle);
                idle = next;
            }
        }
    }

    /// This thread's stack for `pool`, or null when it has none.
    static Stack* For(const PromisePool& pool) {
        if (pool.index >= CachedPools || threadIdleGone)
            return nullptr;
        static thread_local ThreadIdle own;
        return &own.stacks[pool.index];
    }

    std::array<Stack, CachedPools> stacks = {};
};

PromisePool& PromiseCore::NewPool() {
    auto* pool = new PromisePool;
    if (pool->index < CachedPools)
        cachedPools[pool->index].store(pool, std::memory_order_release);
    return *pool;
}

PromiseCore* PromiseCore::TakeIdle(PromisePool& pool) {
    if (ThreadIdle::Stack* own = ThreadIdle::For(pool); own && own->top) {
        PromiseCore* idle = own->top;
        own->top = std::exchange(idle->nextIdle_, nullptr);
        --own->count;
        return idle;
    }
    const std::lock_guard lock(pool.locker);
    PromiseCore* idle = pool.top;
    if (idle) {
        pool.top = std::exchange(idle->nextIdle_, nullptr);
        --pool.count;
    }
    return idle;
}

std::size_t PromiseCore::IdleCount(PromisePool& pool) {
    const ThreadIdle::Stack* own = ThreadIdle::For(pool);
    const std::lock_guard lock(pool.locker);
    return pool.count + (own ? own->count : 0);
}

PromiseCore::PromiseCore(PromisePool& pool) : pool_(pool) {
    progressActions_.reserve(ActionsCapacity);
}

int PromiseCore::TakeId() const {
    int expected = NoId;
    const int id = NextId();
    // Two threads may ask at once; the first to store wins.
    return id_.compare_exchange_strong(expected, id, std::memory_order_relaxed) ? id : expected;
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
    // Before it goes back: dropping the callbacks may release other promises of this pool.
    Reset();
    mainThreadOnly = false;
    id_.store(NoId, std::memory_order_relaxed);
    holders_.store(1, std::memory_order_relaxed);

    if (ThreadIdle::Stack* own = ThreadIdle::For(pool_); own && own->count < CachedPerPool) {
        nextIdle_ = std::exchange(own->top, this);
        ++own->count;
    } else {
        pool_.Push(*this);
    }
}

void PromiseCore::LogRefusal(const char* refusal) const {
    Log::Error(Format(refusal, State() == PromiseState::Resolved ? "Resolved" : "Rejected"));
}

} // namespace Detail

void IBasePromise::ThrowEmpty() {
    throw Error(ErrorKind::NullReference, "The promise handle is empty");
}

} // namespace QuenvarFramework
