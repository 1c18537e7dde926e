/*
 * Parses JSON and reads it through views that carry their own path, so that a refusal can say
 * where the value stands. Navigation yields further views and tolerates missing values; the
 * readers of texts and numbers refuse them, so an optional value needs Present or one of the
 * fallback readers first.
 */
#include "dev-backend/Input.h"

#include "dev-backend/Errors.h"

#include <boost/json/parse.hpp>

namespace DevBackend {

json::value ParseJson(std::string_view text, const std::string& what) {
    json::error_code error;
    json::value value = json::parse(text, error);
    if (error)
        throw Refusal(what + " is not valid JSON: " + error.message());
    return value;
}

Input Input::operator[](std::string_view key) const {
    // Static, because a view keeps a pointer: the null that stands for an absent member must
    // outlive the call. It also lets lookups be chained through absent objects, with the path
    // still growing.
    static const json::value missing;
    if (Present() && !value_->is_object())
        Expected("an object");
    const json::value* member = Present() ? value_->get_object().if_contains(key) : nullptr;
    return {member ? *member : missing, path_ + "." + std::string(key)};
}

std::vector<Input> Input::Items() const {
    std::vector<Input> items;
    if (!Present())
        return items;
    if (!value_->is_array())
        Expected("an array");
    // The size before the insertion is the index of the element, so the first one under "a.b" is
    // named "a.b[0]".
    for (const json::value& item : value_->get_array())
        items.emplace_back(item, path_ + "[" + std::to_string(items.size()) + "]");
    return items;
}

std::vector<std::pair<std::string, Input>> Input::Members() const {
    std::vector<std::pair<std::string, Input>> members;
    if (!Present())
        return members;
    if (!value_->is_object())
        Expected("an object");
    // Looks each member up again by its key so that operator[] builds the path in one place.
    for (const auto& member : value_->get_object())
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

std::string Input::Text() const {
    if (!value_->is_string())
        Expected("a text");
    return std::string(value_->get_string().subview());
}

std::string Input::Name() const {
    std::string text = Text();
    // Counts bytes, not characters: 128 letters of two bytes each in UTF-8 make 256 and are
    // refused.
    if (text.empty() || text.size() > 255)
        Expected("a text of 1 to 255 bytes");
    return text;
}

std::int64_t Input::Long(std::int64_t min, std::int64_t max) const {
    json::error_code error;
    // Converts only without loss: 3.0 is taken as 3, while 3.5, a text or null sets the error.
    const auto number = value_->to_number<std::int64_t>(error);
    if (error || number < min || number > max)
        Expected("a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

double Input::Number(int min, int max) const {
    json::error_code error;
    const auto number = value_->to_number<double>(error);
    if (error || number < min || number > max)
        Expected("a number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

bool Input::Flag() const {
    // Null passes as false, but 0 or "false" is refused, not converted.
    if (Present() && !value_->is_bool())
        Expected("true or false");
    return Present() && value_->get_bool();
}

void Input::Expected(const std::string& expectation) const {
    throw Refusal(path_ + " must be " + expectation);
}

} // namespace DevBackend
