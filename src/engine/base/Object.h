#pragma once

#include <memory>
#include <type_traits>

namespace Engine {

/// Says whether an `Object` still exists. It may be copied on any thread; ask it on the main thread.
class Lifetime {
public:
    /// Tied to nothing, and so never over.
    Lifetime() = default;

    bool IsOver() const { return alive_ && !*alive_; }

    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    std::shared_ptr<bool> alive_;
};

/// The base of everything that a `Ref` can point to and a delegate can be tied to.
/// Interfaces do not derive from it; the classes that implement them do. A copy has a lifetime of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Lifetime& GetLifetime() const { return lifetime_; }

    /// Empties every `Ref` and silences every delegate now, ahead of the destructors. For the object's owner.
    void EndLifetime() { *lifetime_.alive_ = false; }

private:
    Lifetime lifetime_;
};

namespace Detail {
[[noreturn]] void ThrowNotAnObject();
[[noreturn]] void ThrowEmptyRef();
} // namespace Detail

/// The `Object` that `target` is, also when it is seen through one of its interfaces.
template <class T>
const Object& AsObject(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return target;
    } else {
        static_assert(std::is_abstract_v<T>, "only an Engine::Object, or an interface of one, has a lifetime");
        const auto* object = dynamic_cast<const Object*>(&target);
        if (!object)
            Detail::ThrowNotAnObject();
        return *object;
    }
}

} // namespace Engine
