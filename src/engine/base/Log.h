#pragma once

#include "engine/base/Error.h"

#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Receives the log in place of the terminal. Lines come from any thread, one at a time.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine's log. Any thread may write.
namespace Log {

void Write(LogLevel level, std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const ErrorPtr& error);

/// Sends the log to `sink`, or with null to the terminal again. Returns the sink that it replaces.
LogSink* Redirect(LogSink* sink);

} // namespace Log

/// Runs somebody else's code: what it throws is logged, and the caller goes on.
template <class Action>
void RunLogged(Action&& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(CurrentError());
    }
}

} // namespace Engine
