#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

using EventParameters = std::vector<EventParameter>;

/// A file in the data folder that takes one JSON object a line. For the main thread.
///
///     {"time":"2030-01-31T23:59:00Z","event":"level_up","parameters":{"level":5}}
///
/// Reporting never stops a game: without a data folder nothing is kept, and a run of failed writes is one warning.
class EventFile {
public:
    explicit EventFile(std::string name) : name_(std::move(name)) {}

    /// `user` says who it happened to. An empty list is left out of the line.
    void Append(std::string_view event, const EventParameters& parameters = {}, const EventParameters& user = {});

private:
    std::string name_;
    bool failing_ = false;
};

} // namespace Platform
