#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/reflection/Type.h"

namespace QuenvarFramework::Detail {

/// What the wrapper knows of the types that cannot describe themselves: numbers, flags, characters and texts.
struct Scalar {
    enum class Kind { Integer, Floating, Decimal, Other };

    static std::span<const Scalar> All();

    /// Null for any other type.
    static const Scalar* Of(const Type& type);
    static const Scalar* Of(const Value& value) { return value ? Of(*value.Get().type) : nullptr; }

    /// Whether `other` takes this type without a cast: a wider integer or float does, and any float an integer.
    bool WidensTo(const Scalar& other) const;

    const Type* type;
    Kind kind;
    Value (*copy)(const void* value);
    std::string (*text)(const void* value);
    std::size_t (*hash)(const void* value);
    int (*compare)(const void* a, const void* b);

    /// For integers and floats.
    long double lowest = 0;
    long double highest = 0;
    long double (*read)(const void* value) = nullptr;
    Value (*make)(long double number) = nullptr;
};

} // namespace QuenvarFramework::Detail
