#pragma once

#include "QuenvarFramework.Core/Modules/ModuleBase.h"

namespace QuenvarFramework {

/// A module that is a plain object, owned by the application.
class Module : public Object, public ModuleBase {
public:
    static void Describe(TypeBuilder<Module>& type);

    void Unload() override {}

protected:
    Module() = default;

    /// Counts only when the module has no configuration.
    virtual bool EnableDebugLog() const { return false; }
    bool LogsEnabled() const;

    /// These write only while `LogsEnabled`. `Engine::Log` always writes.
    void Log(std::string_view message) const;
    void LogWarning(std::string_view message) const;
    void LogError(std::string_view message) const;
};

} // namespace QuenvarFramework
