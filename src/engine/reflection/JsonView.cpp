/*
 * Parses JSON text with Boost.JSON and gives checked access to the result. The document owns the
 * parsed tree, and views are bare pointers into it, so a view must not outlive its document.
 * Accessors check the kind first and throw a JsonError instead of converting between kinds. As an
 * error travels outwards, each enclosing key or index can be put in front of its place, until the
 * message names the full path.
 */
#include "engine/reflection/JsonView.h"

#include "engine/base/Format.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Engine {
namespace json = boost::json;
namespace {

// Deeper text fails to parse, which also bounds the recursion of the functions below that walk a
// parsed tree.
constexpr std::size_t MaxDepth = 64;

const json::value& Unwrap(const void* value) {
    return *static_cast<const json::value*>(value);
}

[[noreturn]] void ThrowExpected(const char* wanted, JsonKind found) {
    // Indexed by the value of the kind, so the order must match the enumerators of JsonKind.
    static constexpr const char* Names[] = {"null", "a flag", "a number", "a string", "an array", "an object"};
    throw JsonError(Format("expected {0}, found {1}", wanted, Names[static_cast<int>(found)]));
}

/// Says the number as the parser holds it: one too large for a double as "Infinity", not as the `null` of `ToString`.
[[noreturn]] void ThrowOutOfRange(const json::value& number) {
    throw JsonError(Format("{0} is out of range", json::serialize(number)));
}

bool IsFinite(const json::value& value) {
    if (const double* number = value.if_double())
        return std::isfinite(*number);
    if (const json::array* array = value.if_array())
        return std::ranges::all_of(*array, IsFinite);
    if (const json::object* object = value.if_object())
        return std::ranges::all_of(*object,
                                   [](const json::key_value_pair& member) { return IsFinite(member.value()); });
    return true;
}

void ReplaceNonFinite(json::value& value) {
    if (const double* number = value.if_double(); number && !std::isfinite(*number))
        value = nullptr;
    else if (json::array* array = value.if_array())
        std::ranges::for_each(*array, ReplaceNonFinite);
    else if (json::object* object = value.if_object())
        std::ranges::for_each(*object, [](json::key_value_pair& member) { ReplaceNonFinite(member.value()); });
}

} // namespace

// The length of the place is kept so that `Within` can later split the message again, even if the
// place itself contains ": ".
JsonError::JsonError(const std::string& place, const std::string& problem)
    : Error(ErrorKind::Format, place.empty() ? problem : place + ": " + problem), placeSize_(place.size()) {}

// Puts `key` in front of the inner place. "x: expected a number" within "pos" becomes "pos.x:
// expected a number", while a place such as "[2]" is joined without a dot, as "items[2]". The 2
// skips the ": " between place and problem. An error without a place keeps its whole message as
// the problem.
JsonError JsonError::Within(std::string_view key, const Error& inner) {
    const auto* placed = dynamic_cast<const JsonError*>(&inner);
    const std::string message = inner.Message();
    if (!placed || placed->placeSize_ == 0)
        return {std::string(key), message};
    const std::string place = message.substr(0, placed->placeSize_);
    return {std::string(key) + (place.starts_with('[') ? "" : ".") + place, message.substr(place.size() + 2)};
}

JsonError JsonError::Within(std::size_t index, const Error& inner) {
    return Within(Format("[{0}]", index), inner);
}

JsonKind JsonView::Kind() const {
    switch (Unwrap(value_).kind()) {
    case json::kind::null: return JsonKind::Null;
    case json::kind::bool_: return JsonKind::Bool;
    case json::kind::string: return JsonKind::String;
    case json::kind::array: return JsonKind::Array;
    case json::kind::object: return JsonKind::Object;
    // Boost has three kinds of number, signed, unsigned and double, which all count as one here.
    default: return JsonKind::Number;
    }
}

bool JsonView::AsBool() const {
    if (const bool* flag = Unwrap(value_).if_bool())
        return *flag;
    ThrowExpected("a flag", Kind());
}

std::int64_t JsonView::AsInteger(std::int64_t min, std::int64_t max) const {
    std::int64_t result = 0;
    // Taken directly, because a double cannot hold every integer beyond 2^53.
    if (const std::int64_t* exact = Unwrap(value_).if_int64()) {
        result = *exact;
    } else {
        // A whole number written as 3.0 or 1e3 is accepted, 3.5 is not.
        const double number = AsDouble();
        if (number != std::trunc(number))
            throw JsonError(Format("expected an integer, found {0}", number));
        // Must come before the cast, which is undefined for a value that does not fit. 2^63 itself
        // is already one too large.
        if (std::abs(number) >= 0x1p63)
            ThrowOutOfRange(Unwrap(value_));
        result = static_cast<std::int64_t>(number);
    }
    if (result < min || result > max)
        ThrowOutOfRange(Unwrap(value_));
    return result;
}

std::uint64_t JsonView::AsUnsigned() const {
    const std::uint64_t* large = Unwrap(value_).if_uint64();
    // The parser uses the unsigned kind only for integers above the signed 64-bit range. Smaller
    // ones go through AsInteger, whose minimum of 0 rejects negatives.
    return large ? *large : static_cast<std::uint64_t>(AsInteger(0));
}

double JsonView::AsDouble() const {
    if (Kind() != JsonKind::Number)
        ThrowExpected("a number", Kind());
    const auto number = Unwrap(value_).to_number<double>();
    if (!std::isfinite(number))
        ThrowOutOfRange(Unwrap(value_));
    return number;
}

float JsonView::AsFloat() const {
    // The shortest text of the largest float reads as a slightly larger double.
    const double number = AsDouble();
    // The margin is half a step between floats at that size. So 3.4028235e38 passes and is clamped
    // to FLT_MAX, while 3.5e38 throws.
    if (std::abs(number) > FLT_MAX * (1 + 0x1p-25))
        ThrowOutOfRange(Unwrap(value_));
    return static_cast<float>(std::clamp<double>(number, -FLT_MAX, FLT_MAX));
}

// The text is not copied: the result points into the document and is valid only as long as that
// is.
std::string_view JsonView::AsString() const {
    if (const json::string* text = Unwrap(value_).if_string())
        return {text->data(), text->size()};
    ThrowExpected("a string", Kind());
}

bool JsonView::IsWrittenAsInteger() const {
    // False for 3.0, which the parser holds as a double, although AsInteger would take it.
    return Unwrap(value_).is_int64() || Unwrap(value_).is_uint64();
}

std::size_t JsonView::ElementCount() const {
    if (const json::array* array = Unwrap(value_).if_array())
        return array->size();
    ThrowExpected("an array", Kind());
}

JsonView JsonView::Element(std::size_t index) const {
    if (index >= ElementCount())
        throw JsonError("the array is too short");
    return JsonView(&Unwrap(value_).get_array()[index]);
}

std::size_t JsonView::MemberCount() const {
    if (const json::object* object = Unwrap(value_).if_object())
        return object->size();
    ThrowExpected("an object", Kind());
}

JsonMember JsonView::Member(std::size_t index) const {
    if (index >= MemberCount())
        throw JsonError("the object has too few members");
    const json::key_value_pair& member = Unwrap(value_).get_object().begin()[index];
    return {{member.key().data(), member.key().size()}, JsonView(&member.value())};
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
    // MemberCount also throws if this is no object. A member that is present but null is found,
    // and comes back as a view of null.
    const json::value* found = MemberCount() > 0 ? Unwrap(value_).get_object().if_contains(key) : nullptr;
    return found ? std::optional(JsonView(found)) : std::nullopt;
}

std::string JsonView::ToString() const {
    // A number too large for a double parses as infinite, which Boost would write as `Infinity`, a text that no JSON
    // reader takes. It becomes `null`, as in everything else that the engine writes.
    const json::value& value = Unwrap(value_);
    if (IsFinite(value))
        return json::serialize(value);
    // The parsed tree is shared and read-only, so the replacing is done on a copy, made only when
    // needed.
    json::value finite = value;
    ReplaceNonFinite(finite);
    return json::serialize(finite);
}

JsonDocument::JsonDocument(std::string_view text) {
    // `memory` must be declared before `root`: members are destroyed in reverse order, and the
    // tree lives in that memory.
    struct Parsed {
        explicit Parsed(std::size_t size) : memory(size) {}
        json::monotonic_resource memory;
        json::value root = json::value(json::storage_ptr(&memory));
    };
    const auto parsed = std::make_shared<Parsed>(text.size() * 3);

    json::parser parser({}, {.max_depth = MaxDepth});
    // Makes the parser build its tree in the same memory as `root`, so the assignment below moves
    // the tree instead of copying it.
    parser.reset(&parsed->memory);
    json::error_code error;
    const std::size_t offset = parser.write(text.data(), text.size(), error);
    if (error) {
        const std::string_view before = text.substr(0, offset);
        throw JsonError(Format("{0} at line {1}, column {2}", error.message(), std::ranges::count(before, '\n') + 1,
                               before.size() - before.rfind('\n')));
    }
    parsed->root = parser.release();
    // Points at the root but shares ownership of the whole `Parsed`, so the memory lives as long
    // as the tree is in use.
    root_ = {parsed, &parsed->root};
}

} // namespace Engine
