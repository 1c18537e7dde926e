/*
 * Receives log lines under a lock and keeps them in two lists: the full record, and the errors
 * that no test has taken yet. Taking errors empties only the second, so Lines and Count still see
 * them.
 */
#include "support/engine/LogCapture.h"

#include <gtest/gtest.h>

#include <utility>

namespace Support {

LogCapture::~LogCapture() {
    // The former sink returns first, so that failures reported below find this one out of use.
    Engine::Log::Redirect(previous_);
    for (const std::string& line : untakenErrors_)
        ADD_FAILURE() << "Unexpected in the log: " << line;
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::lock_guard lock(mutex_);
    return std::exchange(untakenErrors_, {});
}

std::vector<std::string> LogCapture::Lines(Engine::LogLevel level) const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& line : lines_) {
        if (line.first == level)
            result.push_back(line.second);
    }
    return result;
}

std::vector<std::string> LogCapture::Lines() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& line : lines_)
        result.push_back(line.second);
    return result;
}

int LogCapture::Count(std::string_view text) const {
    int count = 0;
    // Lines takes the lock itself, and the mutex is not recursive, so Count must not hold it. A
    // line with the text twice counts once.
    for (const std::string& line : Lines())
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

void LogCapture::Write(Engine::LogLevel level, std::string_view message) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(level, message);
    if (level >= Engine::LogLevel::Error)
        untakenErrors_.emplace_back(message);
}

} // namespace Support
