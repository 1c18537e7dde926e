/*
 * Sends each log line to the redirected sink, or to stderr if there is none. One mutex guards both
 * the sink pointer and the writing.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

std::mutex mutex;
LogSink* redirected = nullptr;

} // namespace

void Write(LogLevel level, std::string_view message) {
    static constexpr const char* Prefixes[] = {"", "warning: ", "error: ", "exception: "};
    // Held while the sink runs and not recursive, so a sink must not log or redirect from its own
    // Write.
    const std::lock_guard lock(mutex);
    if (redirected)
        redirected->Write(level, message);
    else
        std::fprintf(stderr, "%s%s\n", Prefixes[static_cast<int>(level)], std::string(message).c_str());
}

void Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Exception(const ErrorPtr& error) {
    Write(LogLevel::Exception, error ? error->ToString() : "Null");
}

LogSink* Redirect(LogSink* sink) {
    // Waits for a line being written, so the replaced sink is no longer in use on return.
    const std::lock_guard lock(mutex);
    return std::exchange(redirected, sink);
}

} // namespace Engine::Log
