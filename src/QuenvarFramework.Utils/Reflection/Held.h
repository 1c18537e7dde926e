#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

#include <optional>

namespace QuenvarFramework::Detail {

/// An object as the wrapper holds it: shared, or borrowed for as long as an `Object` lives.
struct Held {
    /// Empty once a borrowed object is gone.
    Value Get() const { return lifetime.IsOver() ? Value() : value; }

    bool IsBorrowed() const { return lifetime != Lifetime(); }

    /// The root type if it is empty.
    const Type& RuntimeType() const;

    /// A field of this object. A plain value is copied, so that it stays what it was when it was read.
    Held FieldAt(Instance field) const;

    /// What a pointer, an optional or a `Value` holds; nothing if this is none of them.
    std::optional<Held> Follow() const;

    /// This as an argument for `parameter`, widened or put behind a pointer if need be. Throws if it does not fit.
    /// A `Value` may be kept, so it gets a borrowed object as a `Ref` and a part of one as a copy.
    Value ConvertTo(const Type& parameter) const;

    Value value;
    Lifetime lifetime;

    /// The `Ref` through which it is borrowed; empty for a part of a borrowed object.
    Value handle = {};
};

/// The type of what may be anything, and of nothing.
const Type& RootType();

/// What a pointer or an optional of this type holds; null for any other type.
const Type* PointeeOf(const Type& type);

/// An element of a container as a value of its own, since the container may move it. A pointer keeps its target.
Value CopyOut(Instance element);

/// Gives `to` the value of `from`, which is of the same type.
void Assign(Instance to, void* from);

} // namespace QuenvarFramework::Detail
