#pragma once

#include "engine/reflection/TypeBuilder.h"

// Records to and from JSON, straight from their descriptions.
//
// Written: compact, base fields first, in declaration order, enumerations as integers. Read: unknown keys are ignored,
// a missing key or `null` leaves the field alone, and anything else that does not fit throws a `JsonError`.
namespace Engine {

std::string ToJson(Instance record);
Value FromJson(std::string_view text, const Type& type);
Value FromJson(JsonView json, const Type& type);
void OverwriteFromJson(std::string_view text, Instance record);
Value CloneRecord(Instance record);

template <class T>
std::string ToJson(const T& record) {
    return ToJson(InstanceOf(record));
}

template <class T>
T FromJson(JsonView json) {
    T record{};
    ReadContext context;
    TypeOf<T>().Read(&record, json, context);
    return record;
}

template <class T>
T FromJson(std::string_view text) {
    return FromJson<T>(JsonDocument(text).Root());
}

/// All or nothing: when it throws, `record` is as it was.
template <class T>
requires(!std::same_as<std::remove_const_t<T>, Instance>) void OverwriteFromJson(std::string_view text, T& record) {
    OverwriteFromJson(text, InstanceOf(record));
}

/// A deep copy of the described fields, of the same run-time type.
template <class T>
std::shared_ptr<T> CloneRecord(const T& record) {
    return CloneRecord(InstanceOf(record)).template Share<T>();
}

} // namespace Engine
