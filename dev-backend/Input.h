#pragma once

#include <boost/json/value.hpp>

#include <limits>
#include <string>
#include <vector>

namespace DevBackend {

namespace json = boost::json;

constexpr int MinInt = std::numeric_limits<int>::min();
constexpr int MaxInt = std::numeric_limits<int>::max();

/// Throws a Refusal that names `what` when the text is no JSON.
json::value ParseJson(std::string_view text, const std::string& what);

/// A checked view of JSON from outside: a request, a script's argument or a configuration file. A value of the wrong
/// kind or out of range throws a Refusal that names its path. `null` counts as missing. The JSON must outlive the view.
class Input {
public:
    Input(const json::value& value, std::string path) : value_(&value), path_(std::move(path)) {}

    bool Present() const { return !value_->is_null(); }
    const json::value& Json() const { return *value_; }

    Input operator[](std::string_view key) const;
    /// The elements of an array, or the members of an object; none when the value is missing.
    std::vector<Input> Items() const;
    std::vector<std::pair<std::string, Input>> Members() const;

    std::string Text() const;
    /// A text that names something: 1 to 255 bytes.
    std::string Name() const;
    std::int64_t Long(std::int64_t min, std::int64_t max) const;
    int Int(int min = MinInt, int max = MaxInt) const { return static_cast<int>(Long(min, max)); }
    double Number(int min, int max) const;

    std::string TextOrEmpty() const { return Present() ? Text() : ""; }
    int IntOr(int fallback, int min = MinInt, int max = MaxInt) const { return Present() ? Int(min, max) : fallback; }
    /// False when missing.
    bool Flag() const;

    /// Refuses the value with "<path> must be <expectation>".
    [[noreturn]] void Expected(const std::string& expectation) const;

private:
    const json::value* value_;
    std::string path_;
};

} // namespace DevBackend
