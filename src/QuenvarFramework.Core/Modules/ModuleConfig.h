#pragma once

#include "QuenvarFramework.Core/Links/LinkTo.h"

namespace QuenvarFramework {

/// The base of every module's configuration record. Its holders share it, and remote configuration may overwrite it.
struct ModuleConfig : Asset {
    static void Describe(TypeBuilder<ModuleConfig>& type);

    /// Switches the log lines of a plain `Module`.
    bool enableDebugLog = false;
};

class ModuleConfigLink : public LinkTo<ModuleConfig> {};

} // namespace QuenvarFramework
