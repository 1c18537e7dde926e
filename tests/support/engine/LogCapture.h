#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <vector>

namespace Support {

/// Keeps the log while it lives. An error or an exception that the test has not taken fails the test at the end.
class LogCapture : public Engine::LogSink {
public:
    LogCapture() : previous_(Engine::Log::Redirect(this)) {}
    ~LogCapture() override;

    /// The error and exception lines since the last call, in order.
    std::vector<std::string> TakeErrors();

    /// The lines of one level, or of all, taken or not.
    std::vector<std::string> Lines(Engine::LogLevel level) const;
    std::vector<std::string> Lines() const;

    /// How many lines contain `text`.
    int Count(std::string_view text) const;

private:
    void Write(Engine::LogLevel level, std::string_view message) override;

    mutable std::mutex mutex_;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines_;
    std::vector<std::string> untakenErrors_;
    Engine::LogSink* previous_;
};

} // namespace Support
