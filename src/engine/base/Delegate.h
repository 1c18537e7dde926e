#pragma once

#include "engine/base/Ref.h"

#include <new>
#include <utility>

namespace Engine {

/// A callable tied to a receiver: what `Bind` and `Guard` return. Store it in a `Delegate`.
template <class Callable>
struct Tied {
    Lifetime receiver;
    Callable callable;
};

namespace Detail {

template <class T, class Method>
struct BoundMethod {
    T* receiver;
    Method method;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype((receiver->*method)(std::forward<Args>(args)...)) {
        return (receiver->*method)(std::forward<Args>(args)...);
    }
    bool operator==(const BoundMethod&) const = default;
};

template <class Callable>
inline constexpr bool HasIdentity = std::is_pointer_v<Callable>;
template <class T, class Method>
inline constexpr bool HasIdentity<BoundMethod<T, Method>> = true;

} // namespace Detail

/// A member function on its receiver. Two of these are the same delegate when receiver and function are.
template <class T, class Function, class Owner>
Tied<Detail::BoundMethod<Owner, Function Owner::*>> Bind(T* receiver, Function Owner::*method) {
    return {AsObject(*receiver).GetLifetime(), {receiver, method}};
}

template <class T, class Function, class Owner>
auto Bind(const Ref<T>& receiver, Function Owner::*method) {
    return Bind(&*receiver, method);
}

/// A lambda that runs only while `receiver` exists, so that it may capture the receiver's `this`.
template <class T, class Callable>
Tied<Callable> Guard(const T* receiver, Callable callable) {
    return {AsObject(*receiver).GetLifetime(), std::move(callable)};
}

template <class T, class Callable>
Tied<Callable> Guard(const Ref<T>& receiver, Callable callable) {
    return Guard(&*receiver, std::move(callable));
}

template <class Signature>
class Delegate;

/// A stored callback: a `Bind`, a `Guard`, a function, or a lambda that owns all that it captures.
/// Calling one that is empty, or whose receiver is gone, does nothing and yields a default value.
/// Bound methods and captures of up to six pointers are stored without allocating.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class Callable>
    static constexpr bool Fits = std::is_invocable_r_v<R, Callable&, Args...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
    requires(!std::is_same_v<Callable, Delegate> && Fits<Callable>) Delegate(Callable callable) {
        Store(std::move(callable));
    }

    template <class Callable>
    requires Fits<Callable> Delegate(Tied<Callable> tied) : receiver_(std::move(tied.receiver)) {
        Store(std::move(tied.callable));
    }

    Delegate(const Delegate& other) : receiver_(other.receiver_) {
        if (other.operations_)
            other.operations_->copy(storage_, other.storage_);
        operations_ = other.operations_;
    }

    Delegate(Delegate&& other) noexcept { Take(other); }

    Delegate& operator=(Delegate other) noexcept {
        // The old callable dies last, when this delegate is whole again: its captures may own anything.
        const Delegate old(std::move(*this));
        Take(other);
        return *this;
    }

    ~Delegate() {
        if (operations_)
            operations_->destroy(storage_);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return operations_ && !receiver_.IsOver(); }

    R operator()(Args... args) const {
        if (*this)
            return operations_->invoke(storage_, std::forward<Args>(args)...);
        return R();
    }

    /// Whether both call the same function on the same receiver. Lambdas have no identity.
    bool IsSameAs(const Delegate& other) const {
        return operations_ && operations_ == other.operations_ && receiver_ == other.receiver_ &&
               operations_->equals(storage_, other.storage_);
    }

private:
    static constexpr std::size_t Capacity = 6 * sizeof(void*);

    struct Operations {
        R (*invoke)(void* callable, Args&&... args);
        void (*copy)(void* to, void* from);
        void (*relocate)(void* to, void* from);
        void (*destroy)(void* callable);
        bool (*equals)(void* a, void* b);
    };

    template <class Callable>
    struct Model {
        // A lambda that captured a const value copies it when it is moved; running out of memory there is fatal.
        static constexpr bool Inline = sizeof(Callable) <= Capacity && alignof(Callable) <= alignof(void*);

        static Callable& Get(void* storage) {
            if constexpr (Inline)
                return *std::launder(static_cast<Callable*>(storage));
            else
                return **std::launder(static_cast<Callable**>(storage));
        }
        template <class From>
        static void Make(void* storage, From&& from) {
            if constexpr (Inline)
                new (storage) Callable(std::forward<From>(from));
            else
                new (storage) Callable*(new Callable(std::forward<From>(from)));
        }
        static R Invoke(void* storage, Args&&... args) {
            return static_cast<R>(Get(storage)(std::forward<Args>(args)...));
        }
        static void Copy(void* to, void* from) { Make(to, std::as_const(Get(from))); }
        static void Relocate(void* to, void* from) {
            if constexpr (Inline) {
                Make(to, std::move(Get(from)));
                Destroy(from);
            } else {
                new (to) Callable*(&Get(from));
            }
        }
        static void Destroy(void* storage) {
            if constexpr (Inline)
                Get(storage).~Callable();
            else
                delete &Get(storage);
        }
        static bool Equals([[maybe_unused]] void* a, [[maybe_unused]] void* b) {
            if constexpr (Detail::HasIdentity<Callable>)
                return Get(a) == Get(b);
            else
                return false;
        }
        static constexpr Operations Table{Invoke, Copy, Relocate, Destroy, Equals};
    };

    template <class Callable>
    void Store(Callable callable) {
        Model<Callable>::Make(storage_, std::move(callable));
        operations_ = &Model<Callable>::Table;
    }

    void Take(Delegate& other) noexcept {
        receiver_ = std::move(other.receiver_);
        operations_ = std::exchange(other.operations_, nullptr);
        if (operations_)
            operations_->relocate(storage_, other.storage_);
    }

    const Operations* operations_ = nullptr;
    Lifetime receiver_;
    alignas(void*) mutable std::byte storage_[Capacity];
};

template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace Engine
