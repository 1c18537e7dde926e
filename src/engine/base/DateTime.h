#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed span of time, in ticks of 100 ns. Arithmetic saturates, because time stamps come from outside.
class Duration {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr Duration() = default;

    static constexpr Duration FromTicks(std::int64_t ticks) { return Duration(ticks); }
    static Duration FromSeconds(double seconds);
    static Duration FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static Duration FromHours(double hours) { return FromSeconds(hours * 3600); }
    static Duration FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The components, as a clock would show them. All are negative in a negative span.
    int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
    int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
    int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
    int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

    std::int64_t WholeSeconds() const { return ticks_ / TicksPerSecond; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }

    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const;
    auto operator<=>(const Duration&) const = default;

private:
    constexpr explicit Duration(std::int64_t ticks) : ticks_(ticks) {}

    std::int64_t ticks_ = 0;
};

/// An instant in UTC, in ticks since 0001-01-01, held within the years 1 to 9999. `Time::UtcNow()` gives the present.
class DateTime {
public:
    struct Fields {
        int year = 1;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    constexpr DateTime() = default;

    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromFields(const Fields& fields);

    /// Reads what `ToString` writes.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks_; }
    std::int64_t UnixSeconds() const;
    Fields ToFields() const;

    /// How far the device's time zone is ahead of UTC at this instant.
    Duration LocalOffset() const;

    /// "2030-01-31T23:59:00Z"
    std::string ToString() const;

    DateTime operator+(Duration span) const { return FromTicks((Duration::FromTicks(ticks_) + span).Ticks()); }
    DateTime operator-(Duration span) const { return FromTicks((Duration::FromTicks(ticks_) - span).Ticks()); }
    Duration operator-(DateTime other) const { return Duration::FromTicks(ticks_ - other.ticks_); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks_ = 0;
};

} // namespace Engine
