#pragma once

#include "QuenvarFramework.Core/EngineNames.h"

#include <atomic>
#include <vector>

namespace QuenvarFramework {

enum class PromiseState { Pending, Resolved, Rejected };

namespace Detail {

class PromisePool;
struct DerivedPromise;

/// What all handles to one promise share, whatever its result type. It returns to its pool with its last holder.
class PromiseCore {
public:
    static constexpr std::size_t ActionsCapacity = 2;

    /// A pool that lasts as long as the process, since a static may hold a promise until the very end.
    static PromisePool& NewPool();

    /// The promise that went idle last, with the caller as its holder; null when the pool is empty.
    static PromiseCore* TakeIdle(PromisePool& pool);

    static std::size_t IdleCount(PromisePool& pool);

    /// The caller is the first holder.
    explicit PromiseCore(PromisePool& pool);
    virtual ~PromiseCore() = default;

    void Hold() { holders_.fetch_add(1, std::memory_order_relaxed); }

    void Release() {
        // Nobody can race with the only holder, which spares the usual case an atomic write.
        if (!HasOtherHolders() || holders_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Recycle();
    }

    /// Keeps the promise out of its pool while a thread settles it, since a callback may drop the last handle, here
    /// or by handing it to another thread. Settling is for one thread at a time, and may nest.
    void BeginSettling() {
        if (settlingDepth_++ == 0)
            Hold();
    }

    void EndSettling() {
        if (--settlingDepth_ == 0)
            Release();
    }

    bool HasOtherHolders() const { return holders_.load(std::memory_order_acquire) > 1; }

    /// Drawn from the process's counter when first asked for, which spares most promises an atomic step.
    int Id() const {
        const int id = id_.load(std::memory_order_relaxed);
        return id != NoId ? id : TakeId();
    }

    PromiseState State() const { return state_.load(std::memory_order_acquire); }

    /// Whether the promise is still pending. If not, logs `refusal` with the name of the state.
    bool Accepts(const char* refusal) const {
        if (State() != PromiseState::Pending)
            LogRefusal(refusal);
        return State() == PromiseState::Pending;
    }

    void AddProgressAction(Action<float> action);
    void ReportProgress(float progress);

    /// Back to pending, without callbacks, progress, result or error.
    virtual void Reset();

    /// Callbacks that other threads attach are handed to the main thread. Set before the promise is shared.
    bool mainThreadOnly = false;

protected:
    void SetState(PromiseState state) { state_.store(state, std::memory_order_release); }

    ErrorPtr error_;
    std::vector<Action<float>> progressActions_;

private:
    friend class PromisePool;
    friend struct ThreadIdle;

    static constexpr int NoId = -1;

    int TakeId() const;
    void Recycle();
    void LogRefusal(const char* refusal) const;

    PromisePool& pool_;
    PromiseCore* nextIdle_ = nullptr;
    std::atomic<int> holders_ = 1;
    std::atomic<PromiseState> state_ = PromiseState::Pending;
    mutable std::atomic<int> id_ = NoId;
    int settlingDepth_ = 0; ///< The settler's alone.
    float progress_ = 0;
};

} // namespace Detail

/// A handle to a promise of any result type. Copies are cheap and share the promise, which lives as long as any of
/// them. A default-made handle is empty, and using an empty one throws.
class IBasePromise {
public:
    IBasePromise() = default;
    IBasePromise(const IBasePromise& other) : core_(other.core_) {
        if (core_)
            core_->Hold();
    }
    IBasePromise(IBasePromise&& other) noexcept : core_(std::exchange(other.core_, nullptr)) {}
    ~IBasePromise() {
        if (core_)
            core_->Release();
    }

    explicit operator bool() const { return core_ != nullptr; }
    bool operator==(const IBasePromise&) const = default;
    bool operator==(std::nullptr_t) const { return core_ == nullptr; }

    /// Unique in the process: a promise that is used again gets a new one.
    int Id() const { return Core().Id(); }

    PromiseState CurrentState() const { return Core().State(); }
    bool IsPending() const { return CurrentState() == PromiseState::Pending; }

protected:
    /// Takes over one hold.
    explicit IBasePromise(Detail::PromiseCore* core) : core_(core) {}

    // Not public, so that no handle can be made to point to a promise of another result type.
    IBasePromise& operator=(IBasePromise other) noexcept {
        std::swap(core_, other.core_);
        return *this;
    }

    Detail::PromiseCore& Core() const {
        if (!core_)
            ThrowEmpty();
        return *core_;
    }

private:
    friend struct Detail::DerivedPromise;

    [[noreturn]] static void ThrowEmpty();

    Detail::PromiseCore* core_ = nullptr;
};

} // namespace QuenvarFramework
