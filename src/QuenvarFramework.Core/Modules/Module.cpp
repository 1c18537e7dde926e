/*
 * Writes a module's messages only while its configuration, or without one the class's own default,
 * permits it.
 */
#include "QuenvarFramework.Core/Modules/Module.h"

#include "engine/base/Log.h"

namespace QuenvarFramework {

void Module::Describe(TypeBuilder<Module>& type) {
    type.Base<ModuleBase>();
}

bool Module::LogsEnabled() const {
    // Asked anew for each message, so a flag changed at run time counts from the next one.
    const auto config = GetModuleConfig<ModuleConfig>();
    return config ? config->enableDebugLog : EnableDebugLog();
}

void Module::Log(std::string_view message) const {
    if (LogsEnabled())
        Engine::Log::Info(message);
}

void Module::LogWarning(std::string_view message) const {
    if (LogsEnabled())
        Engine::Log::Warning(message);
}

void Module::LogError(std::string_view message) const {
    if (LogsEnabled())
        Engine::Log::Error(message);
}

} // namespace QuenvarFramework
