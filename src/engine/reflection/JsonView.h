#pragma once

#include "engine/base/Error.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// A fault in a JSON text, with the place where it is: "quests[2].id: expected a string, found a number".
class JsonError : public Error {
public:
    explicit JsonError(const std::string& problem) : JsonError("", problem) {}

    /// `inner` as seen from the object or array that holds the faulty value.
    static JsonError Within(std::string_view key, const Error& inner);
    static JsonError Within(std::size_t index, const Error& inner);

private:
    JsonError(const std::string& place, const std::string& problem);

    std::size_t placeSize_;
};

/// Runs `read`, and adds the key or index `place` to the path of the error that it throws.
template <class Place, class Read>
void ReadWithin(Place place, Read&& read) {
    try {
        read();
    } catch (const Error& error) {
        throw JsonError::Within(place, error);
    }
}

enum class JsonKind { Null, Bool, Number, String, Array, Object };

struct JsonMember;

/// One value of a `JsonDocument`, valid while that lives. Asking it for what it is not throws a `JsonError`.
class JsonView {
public:
    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }

    bool AsBool() const;
    /// Takes 5.0 for 5.
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    std::uint64_t AsUnsigned() const;
    double AsDouble() const;
    float AsFloat() const;
    std::string_view AsString() const;

    /// Whether this is a number written without a fraction or an exponent.
    bool IsWrittenAsInteger() const;

    std::size_t ElementCount() const;
    JsonView Element(std::size_t index) const;

    /// Members keep the order of the text.
    std::size_t MemberCount() const;
    JsonMember Member(std::size_t index) const;
    std::optional<JsonView> Find(std::string_view key) const;

    /// This value as compact JSON.
    std::string ToString() const;

private:
    friend class JsonDocument;
    explicit JsonView(const void* value) : value_(value) {}

    const void* value_;
};

struct JsonMember {
    std::string_view key;
    JsonView value;
};

/// A parsed JSON text. Copies share it.
class JsonDocument {
public:
    /// Throws a `JsonError` with the line and column if `text` is malformed or nested too deeply.
    explicit JsonDocument(std::string_view text);

    JsonView Root() const { return JsonView(root_.get()); }

private:
    std::shared_ptr<const void> root_;
};

} // namespace Engine
