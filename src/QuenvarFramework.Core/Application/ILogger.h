/*
 * Separates the application's log lines from where they end up: callers write to the interface,
 * and the default implementation forwards to the engine's log.
 */
#pragma once

#include "QuenvarFramework.Core/EngineNames.h"
#include "engine/base/Log.h"

namespace QuenvarFramework {

/// Where the application writes its own lines.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void LogError(std::string_view message) = 0;
    virtual void LogWarning(std::string_view message) = 0;
    virtual void LogException(const ErrorPtr& exception) = 0;
};

class EngineLogger : public Object, public ILogger {
public:
    // The qualified name is needed, since a bare `Log` in this class means the method.
    void Log(std::string_view message) override { Engine::Log::Info(message); }
    void LogError(std::string_view message) override { Engine::Log::Error(message); }
    void LogWarning(std::string_view message) override { Engine::Log::Warning(message); }
    void LogException(const ErrorPtr& exception) override { Engine::Log::Exception(exception); }
};

/// Drops the warnings.
class DummyLogger final : public EngineLogger {
public:
    // Only this method is replaced; messages, errors and exceptions still reach the engine's log.
    void LogWarning(std::string_view) override {}
};

} // namespace QuenvarFramework
