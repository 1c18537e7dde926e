#pragma once

#include "engine/reflection/Value.h"

#include <array>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Members name their types through a function, so that a type may hold or take values of its own kind.
using TypeGetter = const Type& (*)();

/// The small records attached to a type or a field. Any copyable struct can be one.
class Declarations {
public:
    template <class D>
    void Add(D declaration) {
        entries_.push_back({&typeid(D), std::make_shared<const D>(std::move(declaration))});
    }

    template <class D>
    const D* Find() const {
        return static_cast<const D*>(Find(typeid(D)));
    }

private:
    struct Entry {
        const std::type_info* kind;
        std::shared_ptr<const void> declaration;
    };

    const void* Find(const std::type_info& kind) const;

    std::vector<Entry> entries_;
};

/// A pointer to a member of any class, kept for the thunk that knows its type.
class MemberPointer {
public:
    MemberPointer() = default;

    template <class Pointer>
    explicit MemberPointer(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof bytes_);
        std::memcpy(bytes_.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer As() const {
        Pointer pointer;
        std::memcpy(&pointer, bytes_.data(), sizeof pointer);
        return pointer;
    }

private:
    std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

struct Field {
    std::string name;
    TypeGetter type;
    bool isPublic;
    Declarations declarations;

    /// This field of `object`, which is of the type that listed the field.
    void* Address(void* object) const {
        for (const auto upcast : upcasts)
            object = upcast(object);
        return locate(object, member);
    }

    MemberPointer member;
    void* (*locate)(void* owner, const MemberPointer&);
    std::vector<void* (*)(void*)> upcasts; ///< From the listing type to the one that declares the field.
    std::string jsonKey;                   ///< Quoted, with its colon.
};

struct Method {
    std::string name;
    const Type* owner;
    std::vector<TypeGetter> parameters;

    /// Throws if `target` is not of the owning type or the arguments do not fit.
    Value Invoke(Instance target, std::span<const Value> arguments = {}) const;

    MemberPointer member;
    Value (*call)(void* owner, const MemberPointer&, void* const* arguments);
};

struct Constructor {
    std::vector<TypeGetter> parameters;
    void* (*call)(void* const* arguments);
};

/// Whether there is one argument for each parameter, of its type or of one derived from it.
bool Accepts(const std::vector<TypeGetter>& parameters, std::span<const Value> arguments);

} // namespace Engine
