/*
 * Keeps spans and instants as counts of ticks and converts them to and from seconds, calendar
 * fields and text. Seconds, fields and text all become an instant through FromTicks, which clamps
 * to the supported years. Fields and text are made from whole Unix seconds, so they drop any
 * fraction of a second.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Math.h"
#include "engine/base/Text.h"

#include <fmt/core.h>

#include <ctime>

namespace Engine {
namespace {

constexpr std::int64_t UnixEpochSeconds = 62'135'596'800;
constexpr std::int64_t SecondsUntilYear10000 = 315'537'897'600;

} // namespace

Duration Duration::FromSeconds(double seconds) {
    // Whole seconds are scaled as integers, which keeps them exact beyond a double's 53 bits of ticks.
    constexpr std::int64_t Limit = INT64_MAX / TicksPerSecond;
    const auto whole = Truncate<std::int64_t>(seconds);
    // Stopping here leaves room for the rounded fraction below, which can add up to a full second
    // of ticks.
    if (whole >= Limit || whole <= -Limit)
        return Duration(whole > 0 ? INT64_MAX : INT64_MIN);
    const double fraction = seconds - static_cast<double>(whole);
    return Duration(whole * TicksPerSecond + Truncate<std::int64_t>(std::round(fraction * TicksPerSecond)));
}

Duration Duration::operator+(Duration other) const {
    return Duration(SaturatingAdd(ticks_, other.ticks_));
}

Duration Duration::operator-(Duration other) const {
    return Duration(SaturatingSubtract(ticks_, other.ticks_));
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime result;
    result.ticks_ = std::clamp<std::int64_t>(ticks, 0, SecondsUntilYear10000 * Duration::TicksPerSecond - 1);
    return result;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    // Clamping before the sum and product keeps both within 64 bits; FromTicks then trims the
    // excess at the upper end.
    const std::int64_t held = std::clamp(seconds, -UnixEpochSeconds, SecondsUntilYear10000);
    return FromTicks((held + UnixEpochSeconds) * Duration::TicksPerSecond);
}

DateTime DateTime::FromFields(const Fields& fields) {
    std::tm parts{};
    parts.tm_year = fields.year - 1900;
    parts.tm_mon = fields.month - 1;
    parts.tm_mday = fields.day;
    parts.tm_hour = fields.hour;
    parts.tm_min = fields.minute;
    parts.tm_sec = fields.second;
    // timegm reads the fields as UTC and carries those out of range, so month 13 becomes January
    // of the next year.
    return FromUnixSeconds(timegm(&parts));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (text.size() != 20)
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t size) { return ParseInt(text.substr(at, size)).value_or(0); };
    const DateTime result =
        FromFields({number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)});
    // Writing the result back rejects what was read loosely: 30 February 2030 has become 2 March,
    // an unreadable number has become 0, and wrong separators come out right, so the text differs.
    return result.ToString() == text ? std::optional(result) : std::nullopt;
}

std::int64_t DateTime::UnixSeconds() const {
    // Ticks are never negative, so the division rounds down even before 1970.
    return ticks_ / Duration::TicksPerSecond - UnixEpochSeconds;
}

DateTime::Fields DateTime::ToFields() const {
    const std::time_t seconds = UnixSeconds();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

Duration DateTime::LocalOffset() const {
    const std::time_t seconds = UnixSeconds();
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return Duration::FromTicks(parts.tm_gmtoff * Duration::TicksPerSecond);
}

std::string DateTime::ToString() const {
    const Fields f = ToFields();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

} // namespace Engine
