#pragma once

#include "QuenvarFramework.Core/Promises/PromiseCore.h"

namespace QuenvarFramework::Detail {

template <class T>
struct PromiseTraits {
    using Result = T;
    using ResultAction = Action<const T&>;
    static void Call(const ResultAction& action, const T& result) { action(result); }
};

template <>
struct PromiseTraits<void> {
    struct Result {};
    using ResultAction = Action<>;
    static void Call(const ResultAction& action, Result) { action(); }
};

/// Settle the plain promise that `Then` returned, which nobody else can.
void ResolveDerived(const IBasePromise& derived);
void RejectDerived(const IBasePromise& derived, const ErrorPtr& error);

/// One call of `Done`, `Catch`, `Always` or `Then`. Keeping all four in one list keeps their order.
template <class T>
struct PromiseListener {
    typename PromiseTraits<T>::ResultAction onResult;
    Action<const ErrorPtr&> onError;
    bool always = false;  ///< `onResult` also runs on failure, with the default result.
    IBasePromise derived; ///< A plain promise, or empty.
};

/// The result and the listeners of a promise of `T`. Each `T` has a pool of its own.
template <class T>
class PromiseData final : public PromiseCore {
public:
    using Result = typename PromiseTraits<T>::Result;
    using Listener = PromiseListener<T>;

    PromiseData() : PromiseCore(Pool()) { listeners_.reserve(ActionsCapacity); }

    static PromisePool& Pool() {
        static PromisePool& pool = NewPool();
        return pool;
    }

    static PromiseCore* Take() {
        PromiseCore* idle = TakeIdle(Pool());
        return idle ? idle : new PromiseData;
    }

    void Add(Listener&& listener) {
        if (State() == PromiseState::Pending) {
            listeners_.push_back(std::move(listener));
        } else {
            const Running running(*this);
            Notify(listener);
        }
    }

    void Resolve(Result result) {
        result_ = std::move(result);
        Settle(PromiseState::Resolved);
    }

    void Reject(ErrorPtr error) {
        error_ = std::move(error);
        Settle(PromiseState::Rejected);
    }

    void Reset() override {
        listeners_.clear();
        result_ = Result();
        PromiseCore::Reset();
    }

    /// Keeps the promise out of the pool while its callbacks run: they may drop its last handle.
    struct Running {
        explicit Running(PromiseData& running) : data(running) { data.Hold(); }
        ~Running() { data.Release(); }
        PromiseData& data;
    };

private:
    /// A settled promise drops its callbacks, also when one of them throws. That breaks any cycle through them.
    struct Settling {
        explicit Settling(PromiseData& settling) : data(settling) { data.BeginSettling(); }
        ~Settling() {
            data.listeners_.clear();
            data.progressActions_.clear();
            data.EndSettling();
        }
        PromiseData& data;
    };

    void Settle(PromiseState state) {
        SetState(state);
        const Settling settling(*this);
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            const Listener listener = std::move(listeners_[i]); // out of the reach of `Dispose`
            Notify(listener);
        }
    }

    void Notify(const Listener& listener) const {
        const bool resolved = State() == PromiseState::Resolved;
        if (resolved || listener.always)
            PromiseTraits<T>::Call(listener.onResult, result_);
        else
            listener.onError(error_);

        if (listener.derived)
            resolved ? ResolveDerived(listener.derived) : RejectDerived(listener.derived, error_);
    }

    std::vector<Listener> listeners_;
    Result result_ = Result();
};

extern template class PromiseData<void>;

} // namespace QuenvarFramework::Detail
